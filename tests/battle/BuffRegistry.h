#pragma once
// Buffs for tests: the game's registry built as start-up builds it (with the game's own
// text bundles installed in the test's texts), small picture records for the buff ids,
// and reading auras and HUD icon rows back.

#include "battle/TestActors.h"
#include "engine/ui/UIImage.h"
#include "engine/utils/ResourceUtil.h"
#include "game/model/ResInfo.h"
#include "game/model/buff/BuffFactory.h"
#include "game/model/buff/GameBuff.h"
#include "platform/builtin/Builtin.h"
#include "platform/bundle/TextBundles.h"
#include "platform/display/Container.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace test_buffs {

inline void buildRegistry(qv::TextBundles& texts, const std::string& code) {
    for (const char* bundle : {"en", "zh", "tw"}) texts.load(bundle, qv::builtin::asString(qv::builtin::textBundle(bundle)));
    ResourceUtil::language(code);
    BuffFactory::getInstance().initBuffList();
}

// A picture record for every buff id but the first: record 821000xx has an aura sheet
// 10 + xx px wide (so a check can tell which aura shows) and the icon 833000xx.
inline void putPictureRecords() {
    for (int id = GameBuff::JIASUO_BID; id <= GameBuff::BIANXING_BID; ++id) {
        auto record = test_actors::sheet(id, {3}, std::nullopt, 10 + id % 100, 40);
        record->setImgIcon(83300000 + id % 100);
        ResInfo::getObjsList().put(id, record);
    }
}
// The buff whose aura the fighter shows, 0 for none.
inline int auraOf(const Character& actor) {
    return actor.buffAnimation ? GameBuff::YINSHEN_BID + actor.buffAnimation->displayW - 10 : 0;
}
inline std::string iconFile(int id) {
    return "assets/resource/images/83/3/0/" + std::to_string(83300000 + id % 100) + ".png";
}

// The icon files of a HUD row, each checked to stand at 24 px steps.
inline std::vector<std::string> iconsOf(const qv::Container& row) {
    std::vector<std::string> files;
    for (std::size_t k = 0; k < row.numChildren(); ++k) {
        auto icon = std::dynamic_pointer_cast<UIImage>(row.childAt(k));
        if (!icon) {
            files.push_back("not an image");
            continue;
        }
        EXPECT_DOUBLE_EQ(icon->x(), 24.0 * k);
        EXPECT_DOUBLE_EQ(icon->y(), 0);
        files.push_back(icon->filePath().value_or("none"));
    }
    return files;
}

}  // namespace test_buffs
