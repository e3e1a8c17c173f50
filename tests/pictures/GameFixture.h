#pragma once
// The preload fixture with the game's screens registered, a memory store for saves, a new
// profile and an empty message box, and a way to read the box's text.

#include "PreloadFixture.h"
#include "engine/ui/UIAlert.h"
#include "game/model/FightInfo.h"
#include "game/model/ItemInfo.h"
#include "game/model/UserInfo.h"
#include "game/view/ViewList.h"
#include "platform/display/Container.h"
#include "platform/store/MemoryStore.h"
#include "platform/text/TextField.h"

class GameFixture : public PreloadFixture {
protected:
    GameFixture() {
        ctx.store = &store;
        ViewList::install();
        ViewManager::initViews();
        ViewManager::initLayers(*stage);
        UIAlert::reset();
        UserInfo::userVO = UserInfo::newProfile();
        UserInfo::buyEquipList.clear();
        GameInfo::setItemStatSet(nlohmann::ordered_json::object());
        ItemInfo::equipList.clear();
        ItemInfo::currItemType = 0;
    }
    ~GameFixture() override {
        UIAlert::reset();
        ViewManager::views.clear();
        UserInfo::userVO = UserInfo::newProfile();
        UserInfo::buyEquipList.clear();
        GameInfo::setItemStatSet(nlohmann::ordered_json::object());
        GameInfo::roleList.reset();
        GameInfo::itemList.reset();
        FightInfo::mainHero.reset();
        FightInfo::partnerHero.reset();
        ItemInfo::equipList.clear();
        FightInfo::gameStatus = GameConst::REDEY;
    }

    // The text of the message box on screen; empty when none shows. The box stands above
    // every window.
    static std::string boxText() {
        if (!UIAlert::isShow()) return "";
        const auto& layer = ViewManager::winLayer();
        return layer->numChildren() ? firstText(layer->childAt(layer->numChildren() - 1).get()) : "";
    }
    static std::string firstText(qv::DisplayObject* object) {
        if (!object) return "";
        if (auto* field = dynamic_cast<qv::TextField*>(object); field && !field->text().empty()) return field->text();
        if (auto* container = object->asContainer())
            for (std::size_t i = 0; i < container->numChildren(); ++i)
                if (auto text = firstText(container->childAt(i).get()); !text.empty()) return text;
        return "";
    }

    qv::MemoryStore store;
};
