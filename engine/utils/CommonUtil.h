#pragma once
// Depth sort of the actors and pick-ups, and two pieces of plane geometry.

#include "engine/utils/Point.h"

#include <memory>
#include <vector>

namespace qv {
class DisplayObject;
}

class CommonUtil {
public:
    // Sorts objects that share one parent by y (smaller y behind) and gives each the child
    // position of its place. An absent list does nothing.
    static void displayListSort(std::vector<std::shared_ptr<qv::DisplayObject>>* list);

    // 0 <= x <= w and 0 <= y <= h, both bounds included.
    static bool checkInRange(double x, double y, int w, int h) { return x >= 0 && x <= w && y >= 0 && y <= h; }

    // The top-left position that centres an inner size in an outer size.
    static Point getCenterLoc(Point outer, Point inner) {
        return Point{outer.x / 2 - inner.x / 2, outer.y / 2 - inner.y / 2};
    }
};
