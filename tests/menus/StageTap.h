#pragma once
// A finger's tap at a design point: a press, a release 20 ms later, and 20 ms more for what
// the release sets off.

#include "platform/display/Stage.h"

template <class RunFor>
void tapStage(qv::Stage& stage, RunFor runFor, double x, double y) {
    stage.handlePointer(qv::PointerPhase::Press, x, y);
    runFor(20);
    stage.handlePointer(qv::PointerPhase::Release, x, y);
    runFor(20);
}
