/*
 * Runs the hero screen's rules through HeroControl with the views built: unlocking, skill
 * upgrades, records made on first read, list order, arms and race names, and joining the party. A
 * typical test sets gold and levels in the user profile, calls one action, then checks the message
 * box, the profile, the store's flush count and the text on screen. Views, unit data, the profile
 * and the open level are static state that the screen and the rules share. A refused action leaves
 * its box open, and it has to be closed before a later check expects none.
 */
#include "RecordsFixture.h"

#include "engine/conf/MainConst.h"
#include "engine/ui/UIAlert.h"
#include "game/constant/ViewConst.h"
#include "game/control/HeroControl.h"
#include "game/view/ViewList.h"
#include "engine/ui/GoldItem.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "game/model/GameInfo.h"
#include "game/view/hero/HeroInfoBox.h"
#include "game/view/hero/HeroItem.h"
#include "game/view/hero/HeroView.h"
#include "game/view/hero/SkillInfoBox.h"
#include "platform/store/MemoryStore.h"
#include "platform/text/TextField.h"

namespace {

// The box for too little gold depends on the edition built, so tests compare with this and not
// with a fixed key.
const char* goldBoxText() { return MainConst::releaseType == 1 ? "MSG_GOLD_INADEQUATE" : "MSG_GOLD_INADEQUATE2"; }

class HeroRulesTest : public RecordsFixture {
protected:
    HeroRulesTest() {
        ctx.store = &store;
        ViewList::install();
        ViewManager::initViews();
        ViewManager::initLayers(*stage);
        UIAlert::reset();
        // 11000008 has the price the unlock test pays, and the equal levels of 11000009 and
        // 11000010 make the sort's treatment of ties visible. The highest level, 40, stays under
        // the open level of 50 set below.
        ResInfo::setUnitInfo(*doc(R"(<Objects>
            <obj id="11000030" level="0" SkillNor="41000000" SkillEx1="41000001"/>
            <obj id="11000008" price="5000" level="40"/><obj id="12000001" level="1"/><obj id="11000009" level="2"/>
            <obj id="11000010" level="2"/><obj id="11000011" level="1"/></Objects>)"));
        // An upgrade costs levelUpCast times the skill's current level, so going from level 4 to 5
        // takes 200 × 4 = 800.
        ResInfo::setSkillInfo(*doc(R"(<Objects><obj id="41000001" levelUpCast="200"/></Objects>)"));
        // The hero screen as built, its list holding every hero of the data.
        GameInfo::levelOpenId = 50;
        heroView()->createView();
        heroView()->addHeroList();
    }
    ~HeroRulesTest() override {
        // The open level and the views outlive the fixture; left as they are, the next test would
        // start with level 50 and with this test's views.
        GameInfo::levelOpenId = 1;
        UIAlert::reset();
        ViewManager::views.clear();
    }
    static std::shared_ptr<HeroView> heroView() {
        return std::dynamic_pointer_cast<HeroView>(ViewManager::getView(ViewConst::VIEW_HERO));
    }
    // The text of the message box on show; empty when none shows.
    static std::string boxText() {
        if (!UIAlert::isShow()) return "";
        return firstText(ViewManager::winLayer().get());
    }
    // Searches depth first: the object's own text if it is not empty, otherwise the first
    // non-empty text among its children in order. Null, or a tree without text, gives an empty
    // string. Any text that stands earlier in the window layer would be returned in place of the
    // box's.
    static std::string firstText(qv::DisplayObject* object) {
        if (auto* field = dynamic_cast<qv::TextField*>(object); field && !field->text().empty()) return field->text();
        if (auto* container = object ? object->asContainer() : nullptr)
            for (std::size_t i = 0; i < container->numChildren(); ++i)
                if (auto text = firstText(container->childAt(i).get()); !text.empty()) return text;
        return "";
    }
    UserVO& user() { return *UserInfo::userVO; }
    // Skill levels are stored under the hero id followed by the skill id, here 11000030 and
    // 41000001.
    static constexpr const char* kSkillKey = "1100003041000001";

    qv::MemoryStore store;
};

TEST_F(HeroRulesTest, UnlockingTakesThePriceOrShowsTheGoldBox) {
    // Puts this hero on the info panel and refreshes the screen, so that the two checks of
    // unlockBtn are about the hero being unlocked.
    heroView()->heroInfoBox->roleId = 11000008;
    heroView()->resetHeroList();
    EXPECT_TRUE(heroView()->skillInfoBox->unlockBtn->visible());
    user().setGold(4999);
    HeroControl::unlockHero(11000008);
    EXPECT_EQ(boxText(), goldBoxText());
    EXPECT_EQ(user().getGold(), 4999);
    EXPECT_FALSE(user().getUnlockHeros().containsKey(11000008));
    EXPECT_EQ(store.flushCount(), 0);
    // Without this the refusal's box would still be found by the check for an empty text after the
    // paid unlock.
    UIAlert::doClose(UIAlert::NO);

    user().setGold(5000);  // exactly the price
    HeroControl::unlockHero(11000008);
    EXPECT_EQ(boxText(), "");
    EXPECT_EQ(user().getGold(), 0);
    EXPECT_TRUE(user().getUnlockHeros().containsKey(11000008));
    EXPECT_EQ(store.flushCount(), 1);
    // The screen shows it: the gold, the panel's upgrade in place of the unlock.
    EXPECT_EQ(heroView()->goldItem->goldTxt->text(), "0");
    EXPECT_FALSE(heroView()->skillInfoBox->unlockBtn->visible());
    EXPECT_TRUE(UserInfo::buyEquipList.empty());

    HeroControl::unlockHero(11000008);  // again, with no gold left: refused
    // The hero is unlocked already, yet the answer is the gold box, since 0 gold is below the
    // price of 5000.
    EXPECT_EQ(boxText(), goldBoxText());
    EXPECT_EQ(user().getGold(), 0);
}

TEST_F(HeroRulesTest, TheFreeEditionsGoldBoxLeadsToTheStore) {
    // Whatever edition this build is, the free edition's box is the one with a Yes.
    HeroControl::showGoldBox(1);
    UIAlert::doClose(UIAlert::YES);
    EXPECT_TRUE(ViewManager::viewIsShow(ViewConst::WIN_STORE));
}

TEST_F(HeroRulesTest, ASkillRisesToTheHerosLevelAndNoFurther) {
    HeroControl::setHeroInfo(11000030, 5, 0);
    HeroControl::setHeroSkillLv(kSkillKey, 4);
    user().setGold(1000);
    HeroControl::levelUpSkill(11000030, 41000001);
    EXPECT_EQ(boxText(), "");
    EXPECT_EQ(HeroControl::getHeroSkillLv(kSkillKey), 5);
    EXPECT_EQ(user().getGold(), 200);  // 200 × 4
    EXPECT_EQ(store.flushCount(), 1);
    // The panel stays on the upgraded skill's slot, with its new level and cost.
    EXPECT_EQ(heroView()->skillInfoBox->currSlot, 1);
    EXPECT_EQ(heroView()->skillInfoBox->skillLvTxts[1]->text(), "5");
    // The cost shown is for the next step, 200 × 5 = 1000, while the step just taken cost 800.
    EXPECT_EQ(heroView()->skillInfoBox->costGold->goldTxt->text(), "1000");

    HeroControl::levelUpSkill(11000030, 41000001);  // at the hero's level now
    EXPECT_EQ(boxText(), "MSG_NOT_UPGRADE_SKILL");
    EXPECT_EQ(HeroControl::getHeroSkillLv(kSkillKey), 5);
    EXPECT_EQ(user().getGold(), 200);
    EXPECT_EQ(store.flushCount(), 1);
}

TEST_F(HeroRulesTest, RefusedUpgradesChangeNothing) {
    // The first row has gold to spare and fails on the level, as the skill already equals the
    // hero's. The second has a level to spare and lacks one gold of 200 × 2 = 400. Each row
    // expects its own box, so the two refusals can't be confused.
    const struct { const char* what; int heroLv; int skillLv; int gold; const char* box; } cases[] = {
        {"level-1 hero, level-1 skill", 1, 1, 100000, "MSG_NOT_UPGRADE_SKILL"},
        {"one gold short", 3, 2, 399, goldBoxText()},
    };
    for (const auto& c : cases) {
        HeroControl::setHeroInfo(11000030, c.heroLv, 0);
        HeroControl::setHeroSkillLv(kSkillKey, c.skillLv);
        user().setGold(c.gold);
        HeroControl::levelUpSkill(11000030, 41000001);
        EXPECT_EQ(boxText(), c.box) << c.what;
        EXPECT_EQ(user().getGold(), c.gold) << c.what;
        EXPECT_EQ(HeroControl::getHeroSkillLv(kSkillKey), c.skillLv) << c.what;
        EXPECT_EQ(store.flushCount(), 0) << c.what;
        UIAlert::doClose(UIAlert::NO);
    }
    user().setGold(400);  // exactly the price of level 2 to 3
    // The last row left the hero at level 3 and the skill at level 2, so the one more gold is all
    // that turns the refusal into an upgrade.
    HeroControl::levelUpSkill(11000030, 41000001);
    EXPECT_EQ(user().getGold(), 0);
    EXPECT_EQ(HeroControl::getHeroSkillLv(kSkillKey), 3);

    HeroControl::levelUpSkill(11000030, 49999999);  // no such skill: nothing at all
    EXPECT_EQ(boxText(), "");
}

TEST_F(HeroRulesTest, RecordsAndSkillLevelsAreMadeOnFirstRead) {
    EXPECT_EQ(HeroControl::getHeroSkillLv("1100000241000000"), 1);
    EXPECT_EQ(user().getSkillLevelSet().getValue("1100000241000000"), 1);
    HeroControl::setHeroSkillLv("1100000241000000", 0);
    // A stored 0 reads back as 1, the same as a level that was never stored.
    EXPECT_EQ(HeroControl::getHeroSkillLv("1100000241000000"), 1);
    auto made = HeroControl::getHeroInfo(11000077);
    EXPECT_EQ(made->lv, 1);
    EXPECT_EQ(made->exp, 0);
    // Compares the pointers: the second read has to return the record the first one made, not a
    // new one with equal values.
    EXPECT_EQ(HeroControl::getHeroInfo(11000077), made);
    EXPECT_EQ(HeroControl::getLevelUpUseGlod(200, 4), 800);
    // 2000000000 × 2 is beyond the int range, so the cost stops at the int maximum.
    EXPECT_EQ(HeroControl::getLevelUpUseGlod(2000000000, 2), 2147483647);
}

TEST_F(HeroRulesTest, TheHeroListPutsUnlockedUnitsFirstEachSortedByExchange) {
    user().getUnlockHeros().put(11000008, 11000008);
    std::vector<int> ids;
    for (const auto& unit : HeroControl::getHeroList()) ids.push_back(unit->getRoleId());
    // Unlocked: 11000030 (0), 11000008 (40). Locked in file order 12000001 (1), 11000009 (2),
    // 11000010 (2), 11000011 (1): the exchanges put 11000011 before the two of level 2, swapped.
    EXPECT_EQ(ids, (std::vector<int>{11000030, 11000008, 12000001, 11000011, 11000010, 11000009}));
}

TEST_F(HeroRulesTest, ArmsAndRaceTexts) {
    EXPECT_EQ(HeroControl::getHeroArmsName(0), "TXT_NONE");
    EXPECT_EQ(HeroControl::getHeroArmsName(5), "TXT_ARMS_HUNTER");
    // 0 is an entry of its own, but an index past the last name or below 0 gives an empty string.
    EXPECT_EQ(HeroControl::getHeroArmsName(6), "");
    EXPECT_EQ(HeroControl::getHeroRaceName(6), "TXT_RACE_DRAGON");
    EXPECT_EQ(HeroControl::getHeroRaceName(-1), "");
}

}  // namespace

namespace {

TEST_F(HeroRulesTest, AUnitJoinsThePartyOnceWithItsTraceLineAndKeepsItsPlace) {
    qv::log::setVerbose(true);
    UserVO& user = *UserInfo::userVO;
    HeroControl::addPartnerHero(11000008);
    HeroControl::addPartnerHero(11000011);
    HeroControl::addPartnerHero(11000008);  // already a partner: nothing
    EXPECT_EQ(user.getPartnerHeros().getKeys(), (std::vector<std::string>{"11000008", "11000011"}));
    std::vector<std::string> joined;
    // Cuts each line after the "] " that ends its prefix, so the comparison does not depend on
    // what the prefix holds. Three calls leave two lines, because the repeated unit is not
    // announced again.
    for (const auto& line : logLines)
        if (line.find(" joins the party") != std::string::npos) joined.push_back(line.substr(line.find("] ") + 2));
    EXPECT_EQ(joined, (std::vector<std::string>{"hero 11000008 joins the party", "hero 11000011 joins the party"}));
}

}  // namespace
