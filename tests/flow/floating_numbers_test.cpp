// The floating numbers of HP changes and their flight, and the flight of texts.

#include "battle/BattleFixture.h"

#include "engine/conf/GameRes.h"
#include "game/control/GameControl.h"
#include "platform/display/Shape.h"

namespace {

// Checks that a number's picture is composed sign first and then digit by digit, and follows its
// flight, and that of a text, through simulated time. A number becomes a child of its actor and is
// measured in the actor's own coordinates, while a text joins the actor's parent and is measured
// in the layer's. Both flights end by detaching the picture and clearing the actor's isShowMsg, so
// the tests set or confirm that flag first to make its clearing visible.
class FloatingNumbersTest : public BattleFixture {
protected:
    // Compares pixels, not pointers, so a separately made bitmap of the same glyph still matches.
    // A missing bitmap on either side counts as a mismatch.
    static bool samePicture(const qv::DisplayObject& shown, const std::shared_ptr<qv::Bitmap>& expected) {
        const auto* bitmap = dynamic_cast<const qv::Bitmap*>(&shown);
        return bitmap && bitmap->bitmapData() && expected && expected->bitmapData() &&
               bitmap->bitmapData()->pixels().pixels == expected->bitmapData()->pixels().pixels;
    }
    // The outer container is what the flight moves and scales. The row inside carries the centring
    // offset, so the number grows about its middle.
    static std::shared_ptr<qv::Container> rowOf(const std::shared_ptr<qv::Container>& number) {
        return std::dynamic_pointer_cast<qv::Container>(number->childAt(0));
    }
    // A plain box has a known width, which makes the expected start position computable.
    static std::shared_ptr<qv::Shape> box(double w, double h) {
        auto shape = qv::Shape::create();
        shape->graphics().beginFill(0xFFFFFF, 1);
        shape->graphics().drawRect(0, 0, w, h);
        shape->graphics().endFill();
        return shape;
    }
};

TEST_F(FloatingNumbersTest, ANumberIsItsSignThenItsDigitsSpacedByKindAndCentredOnTheOrigin) {
    struct Case {
        int kind, value;
        std::shared_ptr<qv::Bitmap> sign;
        double signY;
        int spacing;
    };
    // Value 0 still shows one digit, so the first case expects two children: the sign and "0".
    const std::vector<Case> cases{
        {RoleConst::HIT, 0, GameRes::minus(), 0, 15},
        {RoleConst::BUFF_HIT, 35, GameRes::minus(), 0, 15},
        {RoleConst::PLUS, 120, GameRes::plus(), 0, 15},
        {RoleConst::CRIT, 908, GameRes::minus(), 5, 25},
        {RoleConst::DODGE, 7, nullptr, 0, 10},
        {-9, 12, nullptr, 0, 10},  // the stage chooser's tiles: plain digits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.value));
        auto number = GameControl::getNumberSprite(c.kind, c.value);
        EXPECT_FALSE(number->mouseEnabled());
        auto row = rowOf(number);
        ASSERT_TRUE(row);
        const std::string digits = std::to_string(c.value);
        ASSERT_EQ(row->numChildren(), digits.size() + (c.sign ? 1 : 0));
        std::size_t at = 0;
        if (c.sign) {
            EXPECT_TRUE(samePicture(*row->childAt(0), c.sign));
            EXPECT_EQ(row->childAt(0)->x(), 0);
            EXPECT_EQ(row->childAt(0)->y(), c.signY);
            at = 1;
        }
        for (std::size_t i = 0; i < digits.size(); ++i, ++at) {
            const auto& digit = *row->childAt(at);
            EXPECT_TRUE(samePicture(digit, GameRes::getNumBitmap(c.kind, digits[i] - '0'))) << i;
            // The sign takes slot 0 and pushes the digits on by one: the critical 908 has digits
            // at 25, 50 and 75, the unsigned 12 at 0 and 10.
            EXPECT_EQ(digit.x(), static_cast<double>(at * c.spacing));
            EXPECT_EQ(digit.y(), 0);
        }
        // Without a real width the centring check below would hold trivially at zero.
        EXPECT_GT(row->width(), 0);
        EXPECT_DOUBLE_EQ(row->x(), -row->width() / 2);
    }
}

TEST_F(FloatingNumbersTest, ANumberGrowsInsideTheActorThenRisesAndFadesAndIsGone) {
    auto hero = placed("1110000010", 11000001, RoleConst::PLAYER, 500, 500);
    auto number = GameControl::getNumberSprite(RoleConst::HIT, 42);
    hero->isShowMsg = true;
    GameControl::doDisplayMove(number, hero, 1000, PlayTypeConst::POPUP_HP);
    EXPECT_EQ(number->parent(), hero.get());
    EXPECT_EQ(number->x(), 0);
    EXPECT_EQ(number->y(), -120);
    EXPECT_DOUBLE_EQ(number->alpha(), 0.2);
    EXPECT_DOUBLE_EQ(number->scaleX(), 0.2);
    // Growth takes the first 400 ms on the spot; the 1000 ms passed in covers only the rise, so
    // the number is gone after 1400 ms.
    runFor(400);
    EXPECT_NEAR(number->alpha(), 1, 1e-9);
    EXPECT_NEAR(number->scaleX(), 1, 1e-9);
    EXPECT_EQ(number->y(), -120);
    runFor(500);  // half way up, at a constant speed
    EXPECT_NEAR(number->y(), -170, 1.5);
    EXPECT_NEAR(number->alpha(), 0.55, 0.03);
    hero->setPosition(700, 500);  // it moves with the actor
    EXPECT_EQ(number->parent(), hero.get());
    runFor(500);
    EXPECT_FALSE(number->parent());
    EXPECT_FALSE(hero->isShowMsg);
}

TEST_F(FloatingNumbersTest, ATextRisesFromAboveTheActorInItsLayerAndStaysWhereItStartedWhenTheActorMoves) {
    auto hero = placed("1110000010", 11000001, RoleConst::PLAYER, 500, 500);
    auto text = box(40, 10);
    hero->isShowMsg = true;
    GameControl::doDisplayMove(text, hero, 1500, PlayTypeConst::POPUP_TEXT);
    EXPECT_EQ(text->parent(), hero->parent());
    // Centred on the actor: 500 less half the box's 40. The start height is 50 above his y of 500.
    EXPECT_EQ(text->x(), 480);
    EXPECT_EQ(text->y(), 450);
    hero->setPosition(900, 300);
    runFor(750);
    // Being the actor's sibling, the text keeps x 480 although he now stands at 900; by half time
    // it has risen 75, from 450 to 375.
    EXPECT_EQ(text->x(), 480);
    EXPECT_NEAR(text->y(), 375, 1.5);
    EXPECT_NEAR(text->alpha(), 0.6, 0.03);
    runFor(750);
    EXPECT_FALSE(text->parent());
    EXPECT_FALSE(hero->isShowMsg);
}

TEST_F(FloatingNumbersTest, AnActorClearedInMidFlightIsStillToldWhenItsTextHasFlown) {
    auto hero = placed("1110000010", 11000001, RoleConst::PLAYER, 500, 500);
    hero->doHpInfo(RoleConst::HIT, 10);
    hero->showPopUpMsg("INFO_MISS");
    ASSERT_TRUE(hero->isShowMsg);
    ASSERT_EQ(numberRows(*hero).size(), 1u);
    runFor(300);
    hero->clearCharacter();
    // Together with the 300 ms before the clearing this makes 1500 ms. The flight has to outlive
    // the clearing, or isShowMsg would stay set.
    runFor(1200);
    EXPECT_FALSE(hero->isShowMsg);
    EXPECT_TRUE(numberRows(*hero).empty());
}

}  // namespace
