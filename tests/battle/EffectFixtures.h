/*
 * Builds skill effect data in code, so a test needs no data file. An EffectShape is turned into a
 * record, the record is wrapped in an Effect with its sub-effects, and effects are gathered into a
 * group. The group goes into the one shared collection, so it is not private to the test that made
 * it. Sub-effects refer to a group by id alone.
 */
#pragma once
// Effect records and groups for tests of the skill effect players and casts.

#include "engine/conf/SkillConst.h"
#include "engine/object/skill/Effect.h"
#include "engine/object/skill/EffectGroup.h"
#include "engine/object/skill/EffectVO.h"
#include "engine/object/skill/SkillEffectCollectionInstance.h"

#include <memory>
#include <vector>

namespace test_effects {

// The defaults describe a complete effect, so a test sets just the fields it is about.
struct EffectShape {
    int sheet = 82000001;
    int lastFrame = 7;  // effectFrame
    int loop = 1;
    int speed = 100;
    int phase = SkillConst::START;
    int delay = 0;
    int offsetX = 0;
    int offsetY = 0;
    int cellW = 80;
    int cellH = 80;
};

// Copies every field of the shape; a field added there has no effect until it is set here too. The
// sheet number serves as the record's id.
inline std::shared_ptr<EffectVO> record(const EffectShape& shape) {
    auto vo = std::make_shared<EffectVO>();
    vo->setId(shape.sheet);
    vo->setEffectFrame(shape.lastFrame);
    vo->setLoop(shape.loop);
    vo->setPlaySpeed(shape.speed);
    vo->setStatu(shape.phase);
    vo->setStartDelay(shape.delay);
    vo->setOffsetX(shape.offsetX);
    vo->setOffsetY(shape.offsetY);
    vo->setDisplayW(shape.cellW);
    vo->setDisplayH(shape.cellH);
    return vo;
}

// Sub-effects are added in the order given, and leaving them out makes an effect without any.
inline std::shared_ptr<Effect> effect(const EffectShape& shape, const std::vector<std::shared_ptr<SubEffectVO>>& subs = {}) {
    auto e = std::make_shared<Effect>(record(shape));
    for (const auto& sub : subs) e->addSubEffect(sub);
    return e;
}

// Nothing here checks that a group with this id is registered.
inline std::shared_ptr<SubEffectVO> sub(int groupId, int delay = 0, int offsetX = 0, int offsetY = 0) {
    auto s = std::make_shared<SubEffectVO>();
    s->setId(groupId);
    s->setStartDelay(delay);
    s->setOffsetX(offsetX);
    s->setOffsetY(offsetY);
    return s;
}

// A group of that id and kind with the given phase effects, registered.
inline std::shared_ptr<EffectGroup> group(int id, int type, const std::vector<std::shared_ptr<Effect>>& effects) {
    auto g = std::make_shared<EffectGroup>(EffectGroupVO(id, type));
    for (const auto& e : effects) g->addEffect(e);
    // Registered only after its effects are added, so the collection receives a filled group.
    SkillEffectCollectionInstance::getInstance().addGroups({g});
    return g;
}

}  // namespace test_effects
