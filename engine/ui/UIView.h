#pragma once
// Base of the full screens (and of the windows): a display container registered under its
// viewName. Its constructor sets the name and builds nothing; the life cycle builds.

#include "engine/iface/IView.h"
#include "platform/display/Container.h"

#include <string>

class UIView : public qv::Container, public virtual IView {
public:
    explicit UIView(std::string name = {}) : viewName(std::move(name)) {}

    void initInfo() override {}
    void createView() override {}
    void dispose() override {}

    // The registry key; equals the class name of the screen.
    std::string viewName;
};
