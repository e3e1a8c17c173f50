#pragma once
// A holder of one skin stretched to a size: window backgrounds, list frames, logos.

#include "engine/utils/Point.h"
#include "platform/display/Container.h"

#include <memory>
#include <optional>

class UICanvas : public qv::Container {
public:
    static std::shared_ptr<UICanvas> create() { return std::make_shared<UICanvas>(); }

    const std::shared_ptr<qv::DisplayObject>& skin() const { return skin_; }
    // Adds the skin on top; a skin set earlier stays a child.
    void skin(std::shared_ptr<qv::DisplayObject> object);

    // Storing a size alone changes nothing on screen.
    const std::optional<Point>& size() const { return size_; }
    void size(std::optional<Point> value) { size_ = value; }
    // Stores the size and stretches the skin to it; nothing for no size.
    void setSize(std::optional<Point> value);

private:
    std::shared_ptr<qv::DisplayObject> skin_;
    std::optional<Point> size_;
};
