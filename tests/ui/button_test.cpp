/*
 * Drives UIButton through simulated pointer input on a stage and checks the skin, tint and scale
 * on show, the moment of the callback and the click sounds. Most cases build a button with
 * makeButton, whose callback feeds a counter and the last target in the fixture, then press, move
 * and release at stage coordinates. The tab, skill and self-removing cases build their own, since
 * they need another callback. Plain buttons call back at the release, tabs and skill buttons at
 * the press, so the assertions between the two steps matter as much as those after them.
 */
#include "UiFixture.h"

#include "battle/TestActors.h"
#include "engine/conf/GameRes.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/utils/SceneUtil.h"
#include "platform/display/Bitmap.h"

#include <vector>

namespace {

class ButtonTest : public UiFixture {
protected:
    // The source is static and outlives a test. The skill test stores a lambda there that holds a
    // shared hero, so without this reset both would reach into the next test.
    ~ButtonTest() override { UIButton::mainHeroSource = nullptr; }

    // A 160 × 56 button at (100, 100) on the stage.
    std::shared_ptr<UIButton> makeButton(int type = UIButton::TYPE_BTN) {
        normal = GameRes::buttonIcon();
        pressed = GameRes::buttonDownIcon();
        auto button = UIButton::create({normal, pressed}, [this](qv::Event& e) {
            ++clicks;
            clickTarget = e.currentObject();
        });
        button->btnType(type);
        button->setPosition(100, 100);
        stage->addChild(button);
        return button;
    }
    // Asks for exactly one child, not just for the skin being present, so a swap that left the
    // earlier skin in the holder fails too. Skins are compared by pointer, which is why makeButton
    // keeps the two it hands over.
    bool shows(const UIButton& button, const std::shared_ptr<qv::DisplayObject>& skin) const {
        return button.skinSp()->numChildren() == 1 && button.skinSp()->childAt(0) == skin;
    }

    std::shared_ptr<qv::DisplayObject> normal, pressed;
    int clicks = 0;
    qv::DisplayObject* clickTarget = nullptr;
};

TEST_F(ButtonTest, PressAndReleaseOnItShowsThePressedSkinThenCallsBackAndSounds) {
    auto button = makeButton();
    // The button covers x 100 to 260 and y 100 to 156, so (150, 120) is inside it and (600, 400),
    // used further on, is outside.
    press(150, 120);
    EXPECT_TRUE(shows(*button, pressed));
    EXPECT_EQ(clicks, 0);
    release(150, 120);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(clickTarget, button.get());  // the event's current target is the button
    EXPECT_TRUE(shows(*button, normal));
    EXPECT_EQ(clickSounds(), 1);
}

TEST_F(ButtonTest, ReleaseOnItAfterAPressElsewhereStillCounts) {
    auto button = makeButton();
    // Lands on the bare stage. A plain button answers the release without asking where the press
    // began.
    press(600, 400);
    move(150, 120);
    release(150, 120);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(clickSounds(), 1);
}

TEST_F(ButtonTest, PressLeaveAndReleaseElsewhereDoesNothingButRestoreTheSkin) {
    auto button = makeButton();
    press(150, 120);
    move(600, 400);
    EXPECT_TRUE(shows(*button, normal));
    move(150, 120);  // coming back shows the normal skin: there is no pointer-over handling
    EXPECT_TRUE(shows(*button, normal));
    move(600, 400);
    release(600, 400);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(clickSounds(), 0);
}

TEST_F(ButtonTest, DisabledButtonIgnoresInputAndCarriesTheTintOnlyOnAChange) {
    auto button = makeButton();
    button->isEnabled(false);
    // Guards the next line: if tint() gave back the default transform, that comparison would pass
    // even for a button left untinted.
    EXPECT_NE(button->skinSp()->colorTransform(), qv::ColorTransform());
    EXPECT_EQ(button->skinSp()->colorTransform(), qv::ColorTransform::tint(0x706C6C, 0.8));
    tap(150, 120);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(shows(*button, normal));
    button->isEnabled(true);
    EXPECT_EQ(button->skinSp()->colorTransform(), qv::ColorTransform());
    button->skinSp()->setAlpha(0.5);  // a marker: setting the same value again must not touch the holder
    button->isEnabled(true);
    EXPECT_FALSE(tweens.isTweening(*button->skinSp()));
    tap(150, 120);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, StopsAnsweringForGoodOnceItLeftTheTree) {
    auto button = makeButton();
    // The local pointer keeps the button alive between the two calls. Leaving the tree ends its
    // input handling and coming back does not restore it, so a button taken off for a while has to
    // be built anew.
    stage->removeChild(*button);
    stage->addChild(button);
    tap(150, 120);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(shows(*button, normal));
}

TEST_F(ButtonTest, CallbackThatRemovesAndDropsItsOwnButtonIsSafe) {
    std::shared_ptr<UIButton> button;
    std::weak_ptr<UIButton> watch;
    {
        // Takes button by reference, so it sees the pointer that create returns later. The two
        // calls detach the button and drop the test's own handle while the release is still being
        // dispatched, so the steps after the callback cannot count on the stage or the test to
        // keep the button alive.
        button = UIButton::create({GameRes::buttonIcon(), GameRes::buttonDownIcon()}, [&](qv::Event&) {
            SceneUtil::clearDisplay(button.get());
            button.reset();
        });
        button->setPosition(100, 100);
        stage->addChild(button);
        // Weak, because a strong pointer here would itself keep the button alive and the expiry
        // check could not pass.
        watch = button;
    }
    tap(150, 120);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(clickSounds(), 1);  // the release's own steps still ran
}

TEST_F(ButtonTest, TabsCallBackAtThePressAndTheSelectedOneStaysPressedAndInert) {
    auto row = stage->addChild(qv::Container::create());
    std::vector<std::shared_ptr<UIButton>> tabs;
    std::vector<std::shared_ptr<qv::DisplayObject>> pressedSkins;
    int presses = 0;
    for (int i = 0; i < 2; ++i) {
        auto pressedSkin = std::shared_ptr<qv::DisplayObject>(GameRes::button_tabDownIcon());
        // Kept apart from the tab, since shows() looks for the very object that was passed as the
        // pressed skin.
        pressedSkins.push_back(pressedSkin);
        std::shared_ptr<UIButton> tab;
        tab = UIButton::create({GameRes::button_tabIcon(), pressedSkin}, [&presses](qv::Event& e) {
            ++presses;
            // The cast holds because the event's current object is the button that was called. The
            // call makes this tab the selected one and frees its sibling, which is why both tabs
            // share the row as parent.
            static_cast<UIButton*>(e.currentObject())->resetTabSelect();
        });
        tab->btnType(UIButton::TYPE_TAB);
        // Tab A starts at x 0 and tab B at 100, so (40, 30) and (140, 30) meet them at the same
        // local point.
        tab->setX(i * 100.0);
        row->addChild(tab);
        tabs.push_back(tab);
    }
    row->addChild(qv::Container::create());  // not a button: skipped

    press(40, 30);  // tab A
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(clickSounds(), 1);
    release(40, 30);
    // Selection disables the tab, so the release after the press does not put the normal skin
    // back.
    EXPECT_FALSE(tabs[0]->isEnabled());
    EXPECT_TRUE(shows(*tabs[0], pressedSkins[0]));

    tap(140, 30);  // tab B
    EXPECT_EQ(presses, 2);
    EXPECT_TRUE(tabs[0]->isEnabled());
    EXPECT_EQ(tabs[0]->skinSp()->colorTransform(), qv::ColorTransform());
    EXPECT_FALSE(shows(*tabs[0], pressedSkins[0]));
    EXPECT_FALSE(tabs[1]->isEnabled());
    EXPECT_TRUE(shows(*tabs[1], pressedSkins[1]));

    tap(140, 30);  // B again: nothing
    // Moving off restores the normal skin on a plain button; the selected tab has to keep its
    // pressed one.
    move(600, 600);
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(clickSounds(), 2);
    EXPECT_TRUE(shows(*tabs[1], pressedSkins[1]));
}

TEST_F(ButtonTest, SkillButtonCallsBackAtThePressWithTheMainHeroAndTheSlot) {
    auto hero = test_actors::hero("1110000010", 11000001);
    // The hero handed to the skill callback comes from here, so this has to be set before the
    // press.
    UIButton::mainHeroSource = [hero] { return hero; };
    std::vector<std::pair<std::shared_ptr<Hero>, int>> casts;
    std::shared_ptr<UIButton> button;
    button = UIButton::create({GameRes::sprint()}, [&](const std::shared_ptr<Hero>& h, int slot) {
        casts.emplace_back(h, slot);
        button->isEnabled(false);  // on cooldown from the cast on
    });
    button->btnType(UIButton::TYPE_GAME);
    button->skillType(0);
    button->setPosition(300, 300);
    stage->addChild(button);
    EXPECT_EQ(button->btnSize().x, 80);
    EXPECT_DOUBLE_EQ(button->skinSp()->x(), -40);  // the origin is the skin's centre

    press(300, 300);
    ASSERT_EQ(casts.size(), 1u);
    EXPECT_EQ(casts[0].first, hero);
    EXPECT_EQ(casts[0].second, 0);
    EXPECT_DOUBLE_EQ(button->scaleX(), 1.1);
    release(300, 300);
    EXPECT_DOUBLE_EQ(button->scaleX(), 1.1);  // disabled by its own press: stays grown
    // Enabled again, the button takes a release with no new press before it and goes back to its
    // normal size.
    button->isEnabled(true);
    release(300, 300);
    EXPECT_DOUBLE_EQ(button->scaleX(), 1);
    EXPECT_EQ(casts.size(), 1u);  // nothing at the release
    EXPECT_EQ(clickSounds(), 0);  // game buttons make no sound
}

TEST_F(ButtonTest, PlainGameButtonGrowsWhilePressedAndCallsBackAtTheRelease) {
    auto button = makeButton(UIButton::TYPE_GAME);
    // With -1 there is no skill slot: the button uses the ordinary event callback, and at the
    // release.
    button->skillType(-1);
    press(100, 100);
    EXPECT_DOUBLE_EQ(button->scaleY(), 1.1);
    EXPECT_TRUE(shows(*button, normal));  // never the pressed skin
    move(700, 500);
    EXPECT_DOUBLE_EQ(button->scaleY(), 1);
    press(100, 100);
    release(100, 100);
    // One click from two presses: the first was left by moving away, the second was released on
    // the button.
    EXPECT_EQ(clicks, 1);
    EXPECT_DOUBLE_EQ(button->scaleY(), 1);
}

TEST_F(ButtonTest, NewSkinOfAnotherSizeIsCentredOnAGameButtonsOrigin) {
    auto button = makeButton(UIButton::TYPE_GAME);
    button->resetSkins(UIButton::Skins{GameRes::closeIcon()});  // 56 pixels
    // Half the new size, 56 / 2 = 28. The first skin was 160 wide and needed -80, so a holder that
    // was not moved again would fail here.
    EXPECT_DOUBLE_EQ(button->skinSp()->x(), -28);
    EXPECT_DOUBLE_EQ(button->skinSp()->y(), -28);
    button->dispose();
    button->resetSkins(std::nullopt);
    press(100, 100);
    release(100, 100);
    EXPECT_EQ(button->skinSp()->numChildren(), 1u);  // no list: no skin change at all
}

TEST_F(ButtonTest, SecondCaptionReplacesTheFirstAndIsCentredAgain) {
    auto button = makeButton();
    button->setTxtLabel("OK", 22);
    auto caption = button->txtLalel();
    ASSERT_TRUE(caption);
    EXPECT_TRUE(caption->format().bold);
    button->setTxtLabel("Cancel the order", 18, 0x000000, false);
    // The label object is used again, so a pointer taken earlier still refers to the caption on
    // show, and the children stay at two: the skin holder and the label.
    EXPECT_EQ(button->txtLalel(), caption);
    EXPECT_EQ(button->numChildren(), 2u);
    EXPECT_EQ(caption->text(), "Cancel the order");
    EXPECT_FALSE(caption->format().bold);
    EXPECT_EQ(caption->format().color, 0x000000u);
    EXPECT_NEAR(caption->x(), (160 - caption->width()) / 2, 1e-9);
    EXPECT_NEAR(caption->y(), (56 - caption->height()) / 2, 1e-9);
    // A label that measured nothing could still satisfy the two centring checks, so its width is
    // checked as well.
    EXPECT_GT(caption->width(), 0);
}

}  // namespace
