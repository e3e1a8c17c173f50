#pragma once
// The queue of tips waiting to be shown. Nothing queues a tip; the battle empties the
// queue whenever it is left.

#include <string>
#include <vector>

class PopUpTip {
public:
    static void clearAlertQueue() { queue = {}; }
    inline static std::vector<std::string> queue;
};
