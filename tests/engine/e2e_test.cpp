// The real zelcalc on a small work sequence of three sequences (the worked
// example row, a seated windy minute with external work and Icl 0.6, a nude
// crouching minute in still air), both output files compared byte for byte
// with files checked by hand, for both acclimatisation flags; the options
// that name the defaults change no byte.
#include <gtest/gtest.h>

#include "tempfolder.h"

TEST(EngineProgram, OutputsAreByteExact) {
    for (const char* flag : {"N", "Y"}) {
        SCOPED_TRACE(flag);
        std::string fixture = std::string(ZEL_TEST_FIXTURES) + "/three-sequences-" + flag + "/";
        for (const char* arguments : {"", "--edition 2004 --mass 75 --height 1.80 --"}) {
            SCOPED_TRACE(arguments);
            rig::ScratchFolder dir;
            writeFile("ZEL.ASC", readFile(fixture + "ZEL.ASC"));
            std::string errors;
            ASSERT_EQ(runZelcalc(&errors, arguments), 0) << errors;
            for (const char* ext : {".ASC", ".G57"}) {
                std::string name = std::string("ZEL-") + flag + ext;
                std::string expected = readFile(fixture + name);
                ASSERT_FALSE(expected.empty());
                EXPECT_EQ(readFile(name), expected) << name;
            }
            EXPECT_EQ(readFile("ZEL.ASC"), readFile(fixture + "ZEL.ASC"));
        }
    }
}
