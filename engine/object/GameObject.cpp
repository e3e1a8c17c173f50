/*
 * Plays sheet rows by stepping one frame index on a timer. initGameObj copies the record's tables
 * and builds the children, playAnima picks a row, rewinds and starts the timer, and onTick draws a
 * frame and moves on, or lets playType decide once the end is passed. While pressAtkQueue holds a
 * segment, that segment sets the rewind point and the end instead of the row. Until initGameObj
 * has filled the frame table, ticks change nothing.
 */
#include "engine/object/GameObject.h"

#include "engine/conf/PlayTypeConst.h"
#include "engine/conf/BitmapInfo.h"
#include "engine/conf/GameRes.h"
#include "engine/conf/RoleConst.h"
#include "engine/conf/TimeConst.h"
#include "engine/object/ResImgVO.h"
#include "engine/utils/SceneUtil.h"
#include "platform/core/Context.h"
#include "platform/display/Bitmap.h"
#include "platform/loop/Timer.h"

#include <cmath>

namespace {

// An index a table lacks reads as 0, the mark of an absent row.
int entryAt(const std::vector<int>& table, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= table.size()) return 0;
    return table[static_cast<std::size_t>(index)];
}

bool holds(const std::vector<int>& table, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < table.size();
}

}  // namespace

void GameObject::installDisposeHook() {
    SceneUtil::addDisposeHook([](qv::DisplayObject& child) {
        if (auto* object = dynamic_cast<GameObject*>(&child)) object->clearObject();
    });
}

GameObject::GameObject() {
    // The timer belongs to the object, so its ticks never keep the object alive.
    drawTimer = std::make_unique<qv::Timer>(*qv::context().loop, TimeConst::ANIMA_PLAY, [this] { onTick(); });
}

GameObject::~GameObject() = default;

void GameObject::initGameObj(const ResImgVO& record, int facing) {
    resId = record.getId();
    resKey_ = std::to_string(resId);
    displayW = record.getDisplayW();
    displayH = record.getDisplayH();
    animaFrame = record.getAnimaFrame();
    atkAnimaFrame = record.getAtkAnimaFrame();
    centerX = record.getCenterX();
    centerY = record.getCenterY();

    animaContainer = addChild(qv::Container::create());
    effectContainer = addChild(qv::Container::create());
    avatar = animaContainer->addChildAt(qv::Bitmap::create(), 0);

    if (isShowShadow) {
        shadow = GameRes::shadow();
        if (shadow) {
            shadow->setPosition(-shadow->width() / 2, -shadow->height() / 2);
            // Index 0 puts the shadow beneath the two containers already added.
            addChildAt(shadow, 0);
        }
    }
    direction(facing);

    setMouseEnabled(false);
    setMouseChildren(false);
    animaContainer->setMouseEnabled(false);
    animaContainer->setMouseChildren(false);
    effectContainer->setMouseEnabled(false);
    effectContainer->setMouseChildren(false);
}

void GameObject::direction(int facing) {
    direction_ = facing;
    if (facing == RoleConst::LEFT) setReverse(true);
    else if (facing == RoleConst::RIGHT) setReverse(false);
}

void GameObject::setReverse(bool mirrored) {
    if (!animaContainer) return;
    const double scale = animaContainer->scaleX();
    // Flips the sign only when it disagrees with the wanted side, so repeated calls change nothing
    // and the size is kept: 1.5 becomes -1.5 when mirrored.
    if (mirrored != (scale < 0)) animaContainer->setScaleX(-scale);
}

int GameObject::rowStart(int action) const {
    if (action <= 0) return 0;
    // A row starts right after the last frame of the one before: with {3, 7, 0, 12}, row 1 starts
    // at 4, and row 3, whose predecessor is absent, at 7 + 1 = 8.
    if (const int before = entryAt(animaFrame, action - 1); before != 0) return before + 1;
    // The row before is absent too: the row starts after the one before that.
    if (action >= 2) return entryAt(animaFrame, action - 2) + 1;
    return 0;
}

int GameObject::segmentStart(int segment) const {
    if (!atkAnimaFrame) return 0;
    // With {7, 9, 12}, segment 1 starts at 8 and segment 2 at 10.
    return entryAt(*atkAnimaFrame, segment - 1) + 1;
}

// Row 0 is judged by the table's size, because a single-frame row 0 ends at index 0, the value
// that marks other rows absent.
bool GameObject::hasRow(int action) const { return action == 0 ? holds(animaFrame, 0) : entryAt(animaFrame, action) != 0; }

bool GameObject::animating() const { return drawTimer->running(); }

void GameObject::removeTimer() {
    drawTimer->stop();
    frame = pressAtkQueue.empty() ? rowStart(currAction) : segmentStart(pressAtkQueue.front());
}

void GameObject::addTimer() { drawTimer->start(); }

void GameObject::playAnima(int action, int type) {
    currAction = action;
    playType = type;
    // Must follow the currAction assignment: the rewind reads it, and would otherwise return to
    // the old row's start.
    removeTimer();
    addTimer();
}

void GameObject::clearObject() {
    removeTimer();
    SceneUtil::clearGameObject(this);
}

void GameObject::setLocation(int x, int y) { setPosition(x, y); }

void GameObject::setAminaDelay(int factor) { drawTimer->setPeriod(static_cast<double>(TimeConst::ANIMA_PLAY) * factor); }

void GameObject::setVisible(bool visible) {
    if (visible == qv::DisplayObject::visible()) return;
    qv::DisplayObject::setVisible(visible);
    if (visible) addTimer();
    else removeTimer();
}

void GameObject::drawDisplayBd(int index) {
    if (!avatar || index < 0) return;
    const std::shared_ptr<FrameList>* list = BitmapInfo::resBdList.find(resKey_);
    if (!list || !*list || static_cast<std::size_t>(index) >= (*list)->size()) return;
    const FrameEntry& entry = (**list)[static_cast<std::size_t>(index)];
    if (!entry.bitmap) return;
    avatar->setBitmapData(entry.bitmap);
    // Puts the cell's bottom centre at the origin, shifted by centerX and centerY. An 80 by 80
    // cell with entry offset (10, 5) and no shift places the picture at (-30, -75).
    avatar->setPosition(-displayW / 2.0 + entry.x + centerX, -displayH + entry.y + centerY);
}

void GameObject::onTick() {
    if (ticksHeld) return;
    if (!holds(animaFrame, currAction)) return;
    // A hook may clear this object or hand it on; it stays valid until the tick is over.
    const std::shared_ptr<qv::DisplayObject> hold = weak_from_this().lock();
    if (!hold) return;

    int end = animaFrame[static_cast<std::size_t>(currAction)];
    if (!pressAtkQueue.empty()) {
        const int segment = pressAtkQueue.front();
        if (!atkAnimaFrame || !holds(*atkAnimaFrame, segment)) return;
        end = (*atkAnimaFrame)[static_cast<std::size_t>(segment)];
        if (frame % 2 == 0) {
            onComboHitFrame();
            // A hit that ended this combo or this object leaves nothing more for the tick.
            if (!drawTimer->running() || pressAtkQueue.empty() || pressAtkQueue.front() != segment) return;
        }
    }

    // The end is noticed one tick after the last frame was drawn: for a row of frames 0 to 3, the
    // next tick finds 4, and a looping row draws 0 in that same tick, without a gap.
    if (frame > end) {
        switch (playType) {
            case PlayTypeConst::LOOP_YES: frame = rowStart(currAction); break;
            case PlayTypeConst::LOOP_NO: onRowPlayedOnce(); return;
            case PlayTypeConst::OVER_CLEAR: onRowCleared(); return;
            default: break;
        }
    }
    drawDisplayBd(frame);
    ++frame;
}
