#pragma once
// An optional arranger of a scrolling container's content.

namespace qv {
class Container;
}

namespace morvish {

class ILayout {
public:
    virtual ~ILayout() = default;
    // Arranges the group's children for a viewport of that size.
    virtual void layoutChildren(qv::Container& contentGroup, double width, double height) = 0;
};

}  // namespace morvish
