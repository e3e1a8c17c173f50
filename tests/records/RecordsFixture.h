#pragma once
// The runtime of fakes, with every holder of records, the profile and the game state
// emptied around each test, and small helpers to feed data files as text.

#include "engine/RuntimeFixture.h"

#include "engine/conf/SettingsConfig.h"
#include "engine/object/skill/SkillEffectCollectionInstance.h"
#include "game/model/GameInfo.h"
#include "game/model/ItemInfo.h"
#include "game/model/PlotInfo.h"
#include "game/model/ResInfo.h"
#include "game/model/UserInfo.h"
#include "platform/core/Log.h"
#include "platform/xml/XmlDocument.h"

#include <memory>
#include <string>
#include <vector>

class RecordsFixture : public RuntimeFixture {
protected:
    RecordsFixture() {
        resetHolders();
        qv::log::setSink([this](std::string_view line) { logLines.emplace_back(line); });
    }
    ~RecordsFixture() override {
        qv::log::setSink({});
        qv::log::setVerbose(false);
        resetHolders();
    }

    static void resetHolders() {
        ResInfo::reset();
        SkillEffectCollectionInstance::getInstance().reset();
        PlotInfo::initPlotList();
        ItemInfo::initEquipList();
        ItemInfo::currItemType = 0;
        UserInfo::initUserVO();
        UserInfo::buyEquipList.clear();
        UserInfo::rewardVO.reset();
        GameInfo::levelOpenId = 1;
        GameInfo::hardLevelOpenId = 1;
        GameInfo::gameDifficulty = 1;
        GameInfo::gameInit = false;
        GameInfo::levelStatSet = nlohmann::ordered_json::object();
        GameInfo::hardLevelStatSet = nlohmann::ordered_json::object();
        GameInfo::setItemStatSet(nlohmann::ordered_json::object());
        GameInfo::currTroopVO.reset();
        SettingsConfig::setLangueString("zh");
    }

    // A parsed document of the text; the test fails when it is not well-formed.
    static std::shared_ptr<qv::xml::XmlDocument> doc(const std::string& text) {
        auto document = std::make_shared<qv::xml::XmlDocument>();
        EXPECT_TRUE(document->parse(text, "test.xml")) << document->error();
        return document;
    }

    std::vector<std::string> logLines;
};
