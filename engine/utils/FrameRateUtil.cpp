#include "engine/utils/FrameRateUtil.h"

#include "platform/core/Context.h"
#include "platform/core/Log.h"
#include "platform/loop/EventLoop.h"

#include <cmath>
#include <string>

void FrameRateUtil::setFrameRate(int fps) {
    qv::EventLoop* loop = qv::context().loop;
    if (!loop) return;
    const double before = loop->frameRate();
    loop->setFrameRate(fps);
    // What the loop took (it refuses a rate of 0 or less and caps high ones).
    const double now = loop->frameRate();
    if (now != before) qv::log::step("frame rate " + std::to_string(std::lround(now)));
}
