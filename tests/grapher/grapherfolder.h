#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "scratchFolder.h"

// Each test runs in a fresh folder of its own, as the grapher runs in the
// folder the main program left its files in.
class GrapherFolder : public ::testing::Test {
protected:
    rig::ScratchFolder folder_{"grafzel-test-"};

    // A minute series of rows rows: 57 quoted names (one holding a comma),
    // then the value of column c in row i from valueOf(i, c), in print form
    // with the separators the engine writes.
    static std::string series(int rows, const std::function<double(int, int)>& valueOf, int valuesPerLine = 57) {
        std::string text;
        for (int c = 1; c <= 57; ++c) {
            text += c == 2 ? "\"ta, air (C)\"" : "\"col" + std::to_string(c) + "\"";
            text += c < 57 ? "," : "\r\n";
        }
        for (int i = 1; i <= rows; ++i)
            for (int c = 1; c <= 57; ++c) {
                char number[32];
                std::snprintf(number, sizeof number, " %.7g ", valueOf(i, c));
                text += number;
                text += c == 57 || c % valuesPerLine == 0 ? "\r\n" : ",";
            }
        return text;
    }

    // Rectal temperature, sweat rate and water loss that rise with time; the
    // sweat output (column 56) is SWp (column 47) and 5 W/m² of Eres.
    static double typicalValue(int i, int c) {
        if (c == 55) return 36.8 + 0.01 * i;
        if (c == 47) return 2.0 * i;
        if (c == 56) return 2.0 * i + 5;
        if (c == 57) return 10.0 * i;
        return c + i / 1000.0;
    }

    // The files the main program leaves for a run of minutes minutes.
    void prepareRun(int minutes, const std::string& language = "EN") {
        rig::writeFile("SETUP.DAT", "3,0,1,0\r\n0\r\n" + language + "\r\n");
        rig::writeFile("QQ.TMP", "ZEL-N.G57, " + std::to_string(minutes) + " \r\n");
        rig::writeFile("ZEL-N.G57", series(minutes, typicalValue));
    }
};
