/*
 * Compares the picture names known to the code with the manifest in the source tree and with the
 * built-in images, then checks what a lookup returns. Each lookup gives a bitmap with pixels of
 * its own, so pictures are compared by content and not by pointer.
 */
#include "engine/conf/GameRes.h"
#include "engine/conf/RoleConst.h"
#include "platform/builtin/Builtin.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

namespace {

std::vector<std::string> manifestNames() {
    std::ifstream in(std::string(QUORVANE_SOURCE_DIR) + "/content/builtin/bitmaps.tsv");
    std::vector<std::string> names;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] != '#') names.push_back(line.substr(0, line.find('\t')));
    return names;
}

TEST(GameResTest, EveryNameIsInTheManifestAndBuiltIn) {
    const auto manifest = manifestNames();
    // A manifest that cannot be opened reads as no lines at all, so this stops the test before the
    // comparisons.
    ASSERT_FALSE(manifest.empty());
    const std::set<std::string> inManifest(manifest.begin(), manifest.end());
    std::set<std::string> used;
    for (auto name : GameRes::names()) {
        used.insert(std::string(name));
        EXPECT_TRUE(inManifest.count(std::string(name))) << name << " is not in the manifest";
        EXPECT_FALSE(qv::builtin::bitmapPng(name).empty()) << name << " is not built in";
    }
    // The loop finds names absent from the manifest; equality also finds manifest entries that the
    // code does not list.
    EXPECT_EQ(used, inManifest);
}

TEST(GameResTest, DigitSetFollowsTheHitKind) {
    // HIT and BUFF_HIT share the minus digits, while DODGE and an unknown kind such as -9 fall
    // back to the plain num set.
    const struct { int kind; int digit; const char* picture; } cases[] = {
        {RoleConst::CRIT, 7, "crit7"}, {RoleConst::BUFF_HIT, 0, "minus0"}, {RoleConst::HIT, 3, "minus3"},
        {RoleConst::PLUS, 9, "plus9"}, {RoleConst::DODGE, 5, "num5"}, {-9, 1, "num1"},
    };
    for (const auto& c : cases) {
        auto digit = GameRes::getNumBitmap(c.kind, c.digit);
        ASSERT_NE(digit, nullptr);
        EXPECT_EQ(digit->bitmapData()->pixels().pixels, GameRes::get(c.picture)->bitmapData()->pixels().pixels)
            << c.picture;
    }
    // A digit outside 0 to 9 gives null, whereas an unknown picture name gives an empty bitmap.
    EXPECT_EQ(GameRes::getNumBitmap(RoleConst::PLUS, 10), nullptr);
    EXPECT_EQ(GameRes::getNumBitmap(RoleConst::HIT, -1), nullptr);
}

TEST(GameResTest, EachRequestOwnsItsPixels) {
    auto first = GameRes::enLogo();
    auto second = GameRes::enLogo();
    ASSERT_FALSE(first->bitmapData()->empty());
    EXPECT_NE(first->bitmapData(), second->bitmapData());
    // Disposing one copy must leave both the copy already handed out and later requests intact.
    first->bitmapData()->dispose();
    EXPECT_FALSE(second->bitmapData()->empty());
    EXPECT_FALSE(GameRes::enLogo()->bitmapData()->empty());
    // The two logos are different pictures.
    EXPECT_NE(GameRes::zhLogo()->bitmapData()->pixels().pixels, second->bitmapData()->pixels().pixels);
}

TEST(GameResTest, UnknownNameGivesAnEmptyBitmap) {
    auto missing = GameRes::get("noSuchPicture");
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(missing->bitmapData()->empty());
}

}  // namespace
