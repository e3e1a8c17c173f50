#pragma once
// Temporary stand-in for the skills change: skill casting casts nothing yet; the casts
// asked for are kept (actor key and slot) so that a check can see them.

#include <functional>
#include <string>
#include <utility>
#include <vector>

class SkillCasts {
public:
    inline static std::vector<std::pair<std::string, int>> asked;
    // Run after each cast is noted, when set: lets a check act in the middle of a frame.
    inline static std::function<void()> onCast;
};
