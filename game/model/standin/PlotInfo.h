#pragma once
// Temporary stand-in for the story holder, which the configuration registry replaces:
// the opening story's lines as texts.

#include <string>
#include <vector>

class PlotInfo {
public:
    inline static std::vector<std::string> openingStory;
};
