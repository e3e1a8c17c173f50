/*
 * Copies the borrowed effect's drawing values once at construction, while offset and delay come
 * from the kept record.
 */
#include "engine/object/skill/SubEffect.h"

// A null sub is replaced by a default record, so the overrides can dereference sub_ unchecked.
SubEffect::SubEffect(const EffectVO& borrowed, std::shared_ptr<const SubEffectVO> sub)
    : sub_(sub ? std::move(sub) : std::make_shared<const SubEffectVO>()) {
    setId(borrowed.getId());
    setDisplayW(borrowed.getDisplayW());
    setDisplayH(borrowed.getDisplayH());
    setStatu(borrowed.getStatu());
    setEffectFrame(borrowed.getEffectFrame());
    setLoop(borrowed.getLoop());
    setPlaySpeed(borrowed.getPlaySpeed());
    setColorTransRed(borrowed.getColorTransRed());
    setColorTransBlue(borrowed.getColorTransBlue());
    setColorTransGreen(borrowed.getColorTransGreen());
}
