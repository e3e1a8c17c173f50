// The hero card: the figures with their level bonuses, the button states, and choosing
// the main hero and the partners, saved with every press.

#include "MgmtFixture.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "game/view/hero/HeroInfoBox.h"

namespace {

class HeroCardTest : public MgmtFixture {
protected:
    // Three heroes are registered and unlocked, while kLocked is registered only. The main hero's
    // figures are set here, before the hero screen is entered and the card first reads them.
    HeroCardTest() {
        GameInfo::levelOpenId = 10;
        for (int id : {kA, kB, kC}) {
            unit(id, 0);
            unlock(id);
        }
        unit(kLocked, 0);
        auto main = ResInfo::getRoleVOList().getValue(kMain);
        main->setHp(900);
        main->setMaxMag(80);
        main->setMag(80);
        main->setAtk(30);
        main->setDef(20);
        main->setSpd(4);
        main->setDge(5);
        main->setCrk(7);
    }
    std::shared_ptr<HeroInfoBox> card() { return heroView()->heroInfoBox; }
    // Selecting a hero in the list is what fills the card, so call this before looking at the card
    // or pressing its buttons.
    void show(int id) { press(heroCell(id), true); }
    static std::string source(const std::shared_ptr<UILabel>& label) { return label->source(); }

    static constexpr int kA = 11000001, kB = 11000002, kC = 11000003, kLocked = 11000004;
};

TEST_F(HeroCardTest, FiguresAreTheTemplatesPlusTheLevelBonuses) {
    enterHeroView();
    const struct {
        // A pointer to a member of the card, so that one loop can check five different labels.
        std::shared_ptr<UILabel> HeroInfoBox::*line;
        const char* plain;
        const char* bonus;
    } levelOne[] = {
        {&HeroInfoBox::hpTxt, "TXT_HP: 1000", "(+100)"},
        {&HeroInfoBox::mpTxt, "TXT_MP: 100", "(+20)"},
        {&HeroInfoBox::atkTxt, "TXT_ATK: 40", "(+10)"},
        {&HeroInfoBox::defTxt, "TXT_DEF: 30", "(+10)"},
        {&HeroInfoBox::speedTxt, "TXT_SPEED: 7", "(+3)"},  // the profile's speed, 3, is the bonus
    };
    // At level 1 the plain figure already includes the bonus: 900 + 100 = 1000 for health and 30 +
    // 10 = 40 for attack.
    for (const auto& c : levelOne) {
        const auto& label = (*card()).*c.line;
        EXPECT_TRUE(label->isHtml()) << c.plain;
        EXPECT_EQ(label->text(), std::string(c.plain) + c.bonus);
        // text() has the tags stripped, so the colour is looked for in the source: the green tag
        // must stand directly before the bonus.
        EXPECT_NE(source(label).find("<font color='#00FF00'>" + std::string(c.bonus)), std::string::npos) << c.plain;
    }
    EXPECT_EQ(card()->dgeTxt->text(), "TXT_DGE: 5%");
    EXPECT_EQ(card()->crkTxt->text(), "TXT_CRK: 7%");
    EXPECT_EQ(card()->lvTxt->text(), "Lv: 1");

    // Bonuses grow with the level: at 7, health is 900 + 7 * 100 = 1600 and attack 30 + 7 * 10 =
    // 100. The card is refilled by hand below to pick up the changed record.
    HeroControl::setHeroInfo(kMain, 7, 0);
    user().setAtk(500);  // no equipment bonus enters the card
    card()->setHeroInfo();
    EXPECT_EQ(card()->hpTxt->text(), "TXT_HP: 1600(+700)");
    EXPECT_EQ(card()->atkTxt->text(), "TXT_ATK: 100(+70)");
}

TEST_F(HeroCardTest, ButtonStatesFollowTheHerosRole) {
    // Set before the screen is entered, so the card meets kA as a partner from the start.
    user().getPartnerHeros().put(kA, kA);
    enterHeroView();
    const struct {
        int id;
        bool enabled;
        const char* mainCaption;
        const char* partnerCaption;
    } cases[] = {
        {kMain, false, "TXT_HAS_PLAYED", "TXT_PARTNER_FIGHT"},
        {kA, true, "TXT_MAIN_HERO", "TXT_HAS_PLAYED"},
        {kB, true, "TXT_MAIN_HERO", "TXT_PARTNER_FIGHT"},
        {kLocked, false, "TXT_MAIN_HERO", "TXT_PARTNER_FIGHT"},
    };
    // Captions follow the role and enabling follows what may be chosen: the locked hero reads like
    // the free kB but has both buttons off.
    for (const auto& c : cases) {
        show(c.id);
        EXPECT_EQ(card()->mainHeroBtn->isEnabled(), c.enabled) << c.id;
        EXPECT_EQ(card()->partnerBtn->isEnabled(), c.enabled) << c.id;
        EXPECT_EQ(card()->mainHeroBtn->txtLalel()->text(), c.mainCaption) << c.id;
        EXPECT_EQ(card()->partnerBtn->txtLalel()->text(), c.partnerCaption) << c.id;
    }
    // A disabled button ignores the press.
    show(kLocked);
    // The count is compared with its value before the press, because a refused choice must not
    // save either.
    const int saves = store.flushCount();
    press(card()->partnerBtn);
    EXPECT_FALSE(user().getPartnerHeros().containsKey(kLocked));
    EXPECT_EQ(store.flushCount(), saves);
}

TEST_F(HeroCardTest, ChoosingTheMainHeroAndThePartnersIsSavedWithEachPress) {
    user().getPartnerHeros().put(kA, kA);
    user().getPartnerHeros().put(kB, kB);
    enterHeroView();

    show(kA);
    press(card()->mainHeroBtn);
    EXPECT_EQ(user().getMainHero(), kA);
    // Becoming the main hero takes kA out of the partners and leaves kB in. The former main hero
    // does not take the free place; his status goes blank. The keys come back as strings although
    // ids were put in.
    EXPECT_EQ(user().getPartnerHeros().getKeys(), std::vector<std::string>{"11000002"});
    EXPECT_EQ(heroCell(kA)->statusTxt->text(), "TXT_MAIN_HERO");
    EXPECT_EQ(heroCell(kB)->statusTxt->text(), "TXT_PARTNER");
    EXPECT_EQ(heroCell(kMain)->statusTxt->text(), "");
    EXPECT_EQ(soundCount("fightSound"), 1);
    // The flush count runs on through the whole test: 1 for the main hero, 2 for kB leaving, 3 and
    // 4 for kB and kC joining, 5 for the refused third partner.
    EXPECT_EQ(store.flushCount(), 1);
    EXPECT_EQ(card()->roleId, kA);  // refilled for the same hero
    EXPECT_FALSE(card()->mainHeroBtn->isEnabled());

    show(kB);
    press(card()->partnerBtn);  // reads "TXT_HAS_PLAYED" but takes him out
    EXPECT_FALSE(user().getPartnerHeros().containsKey(kB));
    EXPECT_EQ(store.flushCount(), 2);

    // Fills both partner places, so that the next request meets a full party.
    for (int id : {kB, kC}) {
        show(id);
        press(card()->partnerBtn);
    }
    EXPECT_TRUE(tracedHas("hero 11000003 joins the party"));
    show(kMain);
    press(card()->partnerBtn);  // a third partner
    EXPECT_EQ(boxText(), "MSG_NOT_PLAY");
    // The refusal changes nothing: the count stays at two and kMain, now an ordinary hero, is not
    // among them.
    EXPECT_EQ(user().getPartnerCount(), 2);
    EXPECT_FALSE(user().getPartnerHeros().containsKey(kMain));
    EXPECT_EQ(store.flushCount(), 5);  // saved all the same
}

}  // namespace
