/*
 * Shows at most one buff aura at a time while roleBuffSet remembers the buffs; adding a buff swaps
 * the aura, and clearing drops both.
 */
#include "game/model/role/Role.h"

#include "platform/display/Bitmap.h"

void Role::addBuffAnimation(const std::shared_ptr<ResImgVO>& record) {
    if (!record) return;
    removeBuffAnimation();
    buffAnimation = AnimationObj::create(record, false, PlayTypeConst::LOOP_YES);
    buffAnimation->setPosition(record->getCenterX(), record->getCenterY());
    if (animaContainer) animaContainer->addChild(buffAnimation);
    roleBuffSet.put(record->getId(), record);
}

// Takes away only the picture: roleBuffSet and the ability switches stay as they are.
void Role::removeBuffAnimation() {
    if (!buffAnimation) return;
    buffAnimation->clearObject();
    buffAnimation.reset();
}

void Role::clearBuffList() {
    roleBuffSet.clear();
    removeBuffAnimation();
    if (avatar) avatar->setVisible(true);
    isMayMove = true;
    isMayAttack = true;
    isMaySkill = true;
    isHiding = false;
    isImmunity = false;
}
