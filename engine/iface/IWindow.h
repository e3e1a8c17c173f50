#pragma once
// A window adds input dispatch and taking itself away to the view life cycle.

#include "engine/iface/IView.h"

namespace qv {
class Event;
}

class IWindow : public virtual IView {
public:
    // Dispatches on the pressed control of the input event.
    virtual void onClick(qv::Event& event) = 0;
    // Takes the window away, shrinking it first when showEffect is set.
    virtual void close(bool showEffect = false) = 0;
};
