#pragma once
// How the camera scrolls a battle scene to keep a point in view: the ground's scroll
// window puts the point at the screen's horizontal centre, except within half a screen of
// either end; the background slides 2 px a frame the same way; the whole scene moves
// vertically within a band. The view centre for culling follows the horizontal scroll.

#include "engine/utils/Point.h"

class GameScene;

class CameraScroll {
public:
    static constexpr int OFF_Y = 70;          // bottom allowance of the vertical band
    static constexpr int PARALLAX_STEP = 2;   // background pixels per call

    // `lift` is how far the figure is drawn above its foot point (0 on the ground).
    static void centreOn(GameScene& scene, Point at, double lift = 0);
};
