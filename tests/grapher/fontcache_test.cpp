// The font layer's caches are freed after the last test, as grafzel frees
// them at its end, so a leak check sees only leaks of our own.
#include <gtest/gtest.h>

#include "chartdraw.h"

namespace {

class FontCaches : public ::testing::Environment {
public:
    void TearDown() override { releaseFontCaches(); }
};

const ::testing::Environment* const fontCaches = ::testing::AddGlobalTestEnvironment(new FontCaches);

}  // namespace
