#pragma once
// The weather kinds; each stage's map type plays one of them.

class WeatherConst {
public:
    static constexpr int RAIN = 1;
    static constexpr int SNOW = 2;
    static constexpr int BLISTER = 3;  // rising bubbles
    static constexpr int LEAF = 4;
    static constexpr int CLOUD = 5;
    static constexpr int THUNDER = 6;
    static constexpr int FLOWER = 7;   // drifting petals

    // "RAIN", "SNOW" and so on; "NONE" for a value that is no kind.
    static const char* name(int kind) {
        switch (kind) {
            case RAIN: return "RAIN";
            case SNOW: return "SNOW";
            case BLISTER: return "BLISTER";
            case LEAF: return "LEAF";
            case CLOUD: return "CLOUD";
            case THUNDER: return "THUNDER";
            case FLOWER: return "FLOWER";
            default: return "NONE";
        }
    }
};
