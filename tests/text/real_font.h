#pragma once
// The font the build ships, straight from the system package, for tests that draw.

#include "platform/text/FontLibrary.h"

#include <gtest/gtest.h>

namespace qv::test {

inline constexpr const char* kSystemFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

class RealFont : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(fonts.open(kSystemFontPath, &error)) << error;
    }
    FontLibrary fonts;
};

}  // namespace qv::test
