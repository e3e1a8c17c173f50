/*
 * Drives the hero and store screens as a player would, by pointer events on the stage, and records
 * what they cause. The static makers fill the shared registries, so units, skills and items have
 * to be made before the screen that lists them is opened. A test then opens a screen, finds a cell
 * or button through the accessors and presses it. The outcome is read from the user's record, from
 * the trace lines or from the recorded sound calls. Registries and settings are static, which is
 * why the destructor puts some of them back.
 */
#pragma once
// The game's screens on the stage with fixture units, skills and items, presses and taps
// through the stage, the --verbose lines caught without their times, and the sounds played.

#include "engine/conf/RoleConst.h"
#include "engine/conf/SettingsConfig.h"
#include "engine/object/skill/SkillVO.h"
#include "engine/utils/ResourceUtil.h"
#include "game/control/HeroControl.h"
#include "game/model/data/AttributeList.h"
#include "game/model/record/EquipVO.h"
#include "game/model/record/RoleVO.h"
#include "game/view/hero/HeroInfoBox.h"
#include "game/view/hero/HeroItem.h"
#include "game/view/hero/HeroUseItem.h"
#include "game/view/hero/HeroView.h"
#include "game/view/store/StoreWin.h"
#include "pictures/GameFixture.h"
#include "platform/core/Log.h"
#include "mobile/ui/container/ScrollableContainer.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

class MgmtFixture : public GameFixture {
protected:
    static constexpr int kMain = 11000030;

    MgmtFixture() {
        ResourceUtil::language("en");
        qv::log::setVerbose(true);
        qv::log::setSink([this](std::string_view line) {
            // Cuts everything up to the first "] ", so a test compares the words alone; a line
            // without that mark is kept whole. The text is copied into `traced`, as a string_view
            // does not own what it points to.
            const std::size_t words = line.find("] ");
            traced.emplace_back(words == std::string_view::npos ? line : line.substr(words + 2));
        });
        // The main hero must be in the registry as well as in the unlocked list: the list holds
        // only his id, and his name and figures come from the RoleVO.
        unit(kMain, 0);
        user().getUnlockHeros().put(kMain, kMain);
    }
    ~MgmtFixture() override {
        qv::log::setSink({});  // it writes into `traced`, which goes before the bases do
        // Running pours are kept outside the windows and would carry on into the next test. They
        // are ended after the sink is gone, so their closing lines no longer reach `traced`.
        HeroUseItem::finishAllPours();
        qv::log::setVerbose(false);
        GameInfo::levelOpenId = 1;
        SettingsConfig::setLangueString("zh");
    }

    static UserVO& user() { return *UserInfo::userVO; }

    // A unit of the registry; a hero unless told otherwise.
    static std::shared_ptr<RoleVO> unit(int id, int unlockLv, int type = RoleConst::TYPE_HERO) {
        // The registry receives the same object that is returned, so a test can go on setting
        // figures on it, as long as it does so before the screen reads them.
        auto role = std::make_shared<RoleVO>();
        role->setRoleId(id);
        role->setRoleName("Name" + std::to_string(id));
        role->setIcon(id);
        role->setType(type);
        role->setUnlockLv(unlockLv);
        ResInfo::getRoleVOList().put(id, role);
        return role;
    }
    // Marks the id as unlocked and nothing more; the unit itself has to be registered with unit().
    // A unit registered without this call appears as a locked hero.
    static void unlock(int id) { user().getUnlockHeros().put(id, id); }

    static std::shared_ptr<SkillVO> skill(int id, int levelUpCast = 100) {
        auto made = std::make_shared<SkillVO>();
        made->setId(id);
        made->setLevelUpCast(levelUpCast);
        ResInfo::getSkillInfoList().put(id, made);
        return made;
    }

    // An item of the catalogue and the registry.
    static std::shared_ptr<EquipVO> item(int id, int type, int lv, const char* attributes = "", int price = 100) {
        auto vo = std::make_shared<EquipVO>();
        vo->setId(id);
        vo->setType(type);
        vo->setLv(lv);
        vo->setPrice(price);
        vo->setName("Item" + std::to_string(id));
        parseAttributeList(attributes, vo->getAttributes());
        ResInfo::getEquips().put(id, vo);
        // The registry is keyed by id but the catalogue is a plain list, so making the same id
        // twice would list it twice.
        ItemInfo::equipList.push_back(vo);
        return vo;
    }

    static std::shared_ptr<HeroView> heroView() {
        return std::dynamic_pointer_cast<HeroView>(ViewManager::getView(ViewConst::VIEW_HERO));
    }
    static std::shared_ptr<StoreWin> storeWin() {
        return std::dynamic_pointer_cast<StoreWin>(ViewManager::getView(ViewConst::WIN_STORE));
    }
    // Enters the hero screen and waits until it has joined the tree and built its list.
    void enterHeroView() {
        ViewManager::enterView(ViewConst::VIEW_HERO);
        runFor(120);
    }
    void openStore() {
        ViewManager::showWin(ViewConst::WIN_STORE, true);
        runFor(20);
    }
    // Keeps the order of the cells, so a test can check how the list is sorted as well as who is
    // in it.
    std::vector<int> heroIds() const {
        std::vector<int> ids;
        for (const auto& cell : heroView()->cells()) ids.push_back(cell->roleVO()->getRoleId());
        return ids;
    }
    std::shared_ptr<HeroItem> heroCell(int id) const {
        for (const auto& cell : heroView()->cells())
            if (cell->roleVO()->getRoleId() == id) return cell;
        // No cell for this id. press() turns the null into a test failure instead of a crash.
        return nullptr;
    }

    void press(const std::shared_ptr<qv::DisplayObject>& widget, bool release = true) {
        ASSERT_TRUE(widget);
        // Aims at the middle of a widget whose origin is its top left corner. Passing release as
        // false leaves the pointer down, for tests that look at the pressed state or go on to
        // drag.
        const Point at = widget->localToGlobal(Point{widget->width() / 2, widget->height() / 2});
        stage->handlePointer(qv::PointerPhase::Press, at.x, at.y);
        if (release) stage->handlePointer(qv::PointerPhase::Release, at.x, at.y);
    }
    // A game button's origin is its centre.
    void pressCentre(const std::shared_ptr<qv::DisplayObject>& widget) {
        ASSERT_TRUE(widget);
        // Half the width and height, as used in press(), would land on the lower right corner of
        // such a button.
        const Point at = widget->localToGlobal(Point{0, 0});
        stage->handlePointer(qv::PointerPhase::Press, at.x, at.y);
        stage->handlePointer(qv::PointerPhase::Release, at.x, at.y);
    }

    bool tracedHas(std::string_view line) const {
        // The whole line has to match, so expected texts include their figures, as in "poured
        // 11000030 level 8 exp 6490".
        return std::find(traced.begin(), traced.end(), line) != traced.end();
    }
    int soundCount(std::string_view name) const {
        return static_cast<int>(std::count_if(sound.calls().begin(), sound.calls().end(), [&](const std::string& call) {
            // The space after the name ends it, so a sound whose name merely begins with these
            // letters is not counted.
            return call.rfind("playEffect " + std::string(name) + " ", 0) == 0;
        }));
    }
    static double tintOf(const qv::DisplayObject& object) {
        const auto& ct = object.colorTransform();
        // A multiplier of 1 means no tint and gives 0; a cell darkened to half gives 0.5. Only red
        // is read, which is enough for a tint that scales the three colours alike.
        return 1 - ct.redMultiplier;
    }

    std::vector<std::string> traced;
};
