/*
 * Maps a region to its fixed colours, cave flag and noise seed, which the map painters read for a
 * whole picture.
 */
#include "Landscape.h"

namespace qv::assetgen {

// Each return fills RegionLook by position: the first row holds both sky colours, far and near
// hills and the horizon, the second the back strip, light and dark floor, lip and accent, the
// third the ceiling flag and the seed. A field added or moved in the struct shifts the values
// after it here.
RegionLook lookOf(Region r) {
    switch (r) {
        case Region::Plain:
            return {Rgb::hex(0x5aa0e0), Rgb::hex(0xcfe8f4), Rgb::hex(0x8ab4c8), Rgb::hex(0x5f9a62), Rgb::hex(0x2e5a2a),
                    Rgb::hex(0x4f7a34), Rgb::hex(0x7fae4a), Rgb::hex(0x4f7e2e), Rgb::hex(0x2a4a1c), Rgb::hex(0xf4e070),
                    false, 11};
        case Region::Lava:
            return {Rgb::hex(0x2a0a0e), Rgb::hex(0xb0401a), Rgb::hex(0x5a2018), Rgb::hex(0x2a0e0c), Rgb::hex(0x140606),
                    Rgb::hex(0x2e1410), Rgb::hex(0x4a3028), Rgb::hex(0x24140f), Rgb::hex(0x0e0606), Rgb::hex(0xff8a1a),
                    false, 22};
        case Region::Ridge:
            return {Rgb::hex(0x7aa6d8), Rgb::hex(0xe6eef0), Rgb::hex(0x9aa8bc), Rgb::hex(0x6a7888), Rgb::hex(0x2e3a30),
                    Rgb::hex(0x5a5a48), Rgb::hex(0x9a8e72), Rgb::hex(0x5e5644), Rgb::hex(0x2e2a22), Rgb::hex(0xc8d06a),
                    false, 33};
        case Region::Battlefield:
            return {Rgb::hex(0x3a3448), Rgb::hex(0xb09a90), Rgb::hex(0x6a6270), Rgb::hex(0x3e3844), Rgb::hex(0x1e1a1e),
                    Rgb::hex(0x3e3228), Rgb::hex(0x7a6448), Rgb::hex(0x4a3a2a), Rgb::hex(0x1e1712), Rgb::hex(0xa02a1a),
                    false, 44};
        case Region::Snowfield:
            return {Rgb::hex(0x8ab0d8), Rgb::hex(0xeef4fa), Rgb::hex(0xbcd0e4), Rgb::hex(0x90a8c4), Rgb::hex(0x3a5066),
                    Rgb::hex(0xa8bed4), Rgb::hex(0xf2f6fa), Rgb::hex(0xb8cadc), Rgb::hex(0x5a7088), Rgb::hex(0x9ad8ff),
                    false, 55};
        // The one region with the ceiling flag set, so its background gets a roof with stalactites
        // and no sun or clouds.
        case Region::Underground:
            return {Rgb::hex(0x0a0a14), Rgb::hex(0x1e2434), Rgb::hex(0x242a3c), Rgb::hex(0x161a26), Rgb::hex(0x0a0c12),
                    Rgb::hex(0x1c1e28), Rgb::hex(0x4a4656), Rgb::hex(0x24222c), Rgb::hex(0x08080c), Rgb::hex(0x5af0e0),
                    true, 66};
        case Region::Desert:
            return {Rgb::hex(0x3a8ad0), Rgb::hex(0xf8dca0), Rgb::hex(0xd8a868), Rgb::hex(0xc08848), Rgb::hex(0x9a6430),
                    Rgb::hex(0xb88a50), Rgb::hex(0xf0cc88), Rgb::hex(0xc89a58), Rgb::hex(0x7a5428), Rgb::hex(0x4a8a3a),
                    false, 77};
    }
    // Reached only when r holds a number outside the enum; the second call returns at once from
    // the Plain case.
    return lookOf(Region::Plain);
}

}  // namespace qv::assetgen
