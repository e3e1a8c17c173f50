#pragma once
// Battlefield geometry and map kinds, in design pixels. Only MAP_W and MAP_H change:
// init sets the default field, and each built scene sets its measured size.

class MapConst {
public:
    static constexpr int SIDE_W = 840;      // a side picture (left, and its mirror on the right)
    static constexpr int SIDE_H = 717;
    static constexpr int CENTER_W = 300;    // the strip between the side pictures
    static constexpr int CENTER_H = 717;
    static constexpr int BG_W = 1500;       // background picture
    static constexpr int BG_H = 270;        // background band above the walkable ground
    static constexpr int MOVE_PADDING_T = 50;
    static constexpr int MOVE_PADDING_B = 120;

    // Map picture layers (map data `layer`).
    static constexpr int LAYER_SIDE = 0;
    static constexpr int LAYER_CENTER = 1;
    static constexpr int LAYER_BG = 2;

    // Map kinds: plain, lava, ridge, old battlefield, snow, underground, desert.
    static constexpr int TYPE_1 = 1;
    static constexpr int TYPE_2 = 2;
    static constexpr int TYPE_3 = 3;
    static constexpr int TYPE_4 = 4;
    static constexpr int TYPE_5 = 5;
    static constexpr int TYPE_6 = 6;
    static constexpr int TYPE_7 = 7;

    static constexpr int GRID_SIZE = 60;    // vertical tolerance of melee hits and chasing

    inline static int MAP_W = 0;
    inline static int MAP_H = 0;

    // The default battlefield: two side pictures around the centre strip.
    static void init() {
        MAP_W = 2 * SIDE_W + CENTER_W;
        MAP_H = BG_H + SIDE_H;
    }
};
