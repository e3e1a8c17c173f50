#pragma once
// Temporary stand-in for the battle flow, which the flow change replaces: what the battle
// asked of the flow's replacements, drops, experience and revivals, kept so that a check
// can see it.

#include "engine/utils/Point.h"

#include <vector>

class FlowRequests {
public:
    struct Revival {
        int index = 0;
        Point point{0, 0};
        int price = 0;
    };
    inline static int npcRequests = 0;
    inline static std::vector<Point> itemDrops;
    inline static std::vector<int> experience;
    inline static std::vector<Revival> revivals;

    static void clear() {
        npcRequests = 0;
        itemDrops.clear();
        experience.clear();
        revivals.clear();
    }
};
