#pragma once
// The notice every loader sends when its work is done. Only the picture loader carries
// the picture it loaded; "LOAD_FAIL" exists for listeners but no loader sends it.

#include "platform/display/Event.h"

#include <memory>
#include <string>

namespace qv {
class DisplayObject;
}

class LoadingEvent : public qv::Event {
public:
    static constexpr const char* LOAD_COMPLETE = "LOAD_COMPLETE";
    static constexpr const char* LOAD_FAIL = "LOAD_FAIL";
    static constexpr const char* ALL_LOAD_COMPLETE = "ALL_LOAD_COMPLETE";

    explicit LoadingEvent(std::string kind, std::shared_ptr<qv::DisplayObject> loaded = nullptr)
        : qv::Event(std::move(kind)), display(std::move(loaded)) {}

    std::shared_ptr<qv::DisplayObject> display;
};
