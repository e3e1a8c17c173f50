#pragma once
// The seven regions of the battlefield and how each one looks: the palette and the
// shapes of its sky, distant scenery, horizon, floor and foreground.

#include "Colour.h"

#include <cstdint>

namespace qv::assetgen {

enum class Region { Plain = 1, Lava, Ridge, Battlefield, Snowfield, Underground, Desert };

struct RegionLook {
    Rgb skyTop, skyBottom;
    Rgb farHills, nearHills;     // background silhouettes
    Rgb horizon;                 // silhouette along the top of the ground pictures
    Rgb backStrip;               // unwalkable strip behind the floor
    Rgb floorLight, floorDark;   // floor texture between these
    Rgb lip;                     // foreground lip
    Rgb accent;                  // decor highlight (flowers, lava glow, crystals ...)
    bool ceiling = false;        // a cave roof instead of a sky
    std::uint32_t seed = 1;
};

RegionLook lookOf(Region r);

}  // namespace qv::assetgen
