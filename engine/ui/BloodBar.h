#pragma once
// A rounded value bar: a frame, a fill whose width is the value, and between them a
// trailing strip that follows a falling value at 1 px per frame, so a loss stays visible
// for a moment. The HP bar over every battle actor and the bar inside the HUD's bars.

#include "platform/display/Container.h"

#include <cstdint>
#include <memory>

namespace qv {
class Bitmap;
class Graphics;
class Shape;
}  // namespace qv

class BloodBar : public qv::Container {
    struct Token {};

public:
    static std::shared_ptr<BloodBar> create(int width, int height, bool showBottomEffect = true);
    BloodBar(Token, int width, int height, bool showBottomEffect);

    // The value in whole pixels; a change redraws and starts the trail's follow.
    int bloodWidth() const { return bloodWidth_; }
    void bloodWidth(int width);
    std::uint32_t bloodColor() const { return bloodColor_; }
    void bloodColor(std::uint32_t color);

    // The rest only mark the bar for the next drawing.
    std::uint32_t lineBarColor() const { return lineBarColor_; }
    void lineBarColor(std::uint32_t v) { mark(lineBarColor_, v); }
    double lineBarAlpha() const { return lineBarAlpha_; }
    void lineBarAlpha(double v) { mark(lineBarAlpha_, v); }
    double lineBarEllipseWidth() const { return lineBarEllipseWidth_; }
    void lineBarEllipseWidth(double v) { mark(lineBarEllipseWidth_, v); }
    int lineBarWidth() const { return lineBarWidth_; }
    void lineBarWidth(int v) { mark(lineBarWidth_, v); }
    int lineBarHeight() const { return lineBarHeight_; }
    void lineBarHeight(int v) { mark(lineBarHeight_, v); }
    double bloodAlpha() const { return bloodAlpha_; }
    void bloodAlpha(double v) { mark(bloodAlpha_, v); }
    int bloodHeight() const { return bloodHeight_; }
    void bloodHeight(int v) { mark(bloodHeight_, v); }
    double topLeftRadius() const { return topLeftRadius_; }
    void topLeftRadius(double v) { mark(topLeftRadius_, v); }
    double topRightRadius() const { return topRightRadius_; }
    void topRightRadius(double v) { mark(topRightRadius_, v); }
    double bottomLeftRadius() const { return bottomLeftRadius_; }
    void bottomLeftRadius(double v) { mark(bottomLeftRadius_, v); }
    double bottomRightRadius() const { return bottomRightRadius_; }
    void bottomRightRadius(double v) { mark(bottomRightRadius_, v); }
    bool showBottomEffect() const { return showBottomEffect_; }

    // The trail's current width (0 without a trail), and whether it is following.
    double trailWidth() const { return trailWidth_; }
    bool trailFollowing() const { return following_; }
    // The layers, bottom to top; the trail is absent without the effect.
    const std::shared_ptr<qv::Shape>& frameLayer() const { return frame_; }
    const std::shared_ptr<qv::Shape>& trailLayer() const { return trail_; }
    const std::shared_ptr<qv::Container>& fillLayer() const { return fill_; }

    // For tests only: how many times the frame and fill were drawn, to see the dirty flag work.
    struct TestAccess {
        static int drawCount(const BloodBar& bar) { return bar.drawCount_; }
    };

private:
    template <class T> void mark(T& field, T value) {
        if (field == value) return;
        field = value;
        dirty_ = true;
    }
    void build();
    void draw();
    void drawFill();
    void setTrailWidth(double width);
    void startFollow();
    void followStep();
    static void roundRect(qv::Graphics& g, double w, double h, double tl, double tr, double bl, double br);

    std::uint32_t lineBarColor_ = 0x333333;
    double lineBarAlpha_ = 0.6;
    double lineBarEllipseWidth_ = 5;
    int lineBarWidth_;
    int lineBarHeight_;
    std::uint32_t bloodColor_ = 0xF4B525;
    double bloodAlpha_ = 1;
    int bloodWidth_;
    int bloodHeight_;
    double topLeftRadius_ = 3, topRightRadius_ = 3, bottomLeftRadius_ = 3, bottomRightRadius_ = 3;
    bool showBottomEffect_;

    bool dirty_ = true;
    int drawCount_ = 0;
    std::shared_ptr<qv::Shape> frame_;
    std::shared_ptr<qv::Shape> trail_;
    std::shared_ptr<qv::Container> fill_;
    double trailDrawnWidth_ = 0;
    double trailWidth_ = 0;
    bool following_ = false;
};
