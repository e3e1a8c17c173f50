#pragma once
// A loop on a manual clock and a trace of what ran, each line "MS WHAT".

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/loop/EventLoop.h"
#include "platform/loop/ManualClock.h"

namespace qv::test {

class LoopFixture : public ::testing::Test {
protected:
    ManualClock clock;
    EventLoop loop{clock};
    std::vector<std::string> trace;

    void note(const std::string& what) { trace.push_back(std::to_string(loop.nowMs()) + " " + what); }
    auto noting(std::string what) {
        return [this, what] { note(what); };
    }
};

}  // namespace qv::test
