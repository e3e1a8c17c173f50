// Temporary stand-in for the skills change, which builds the effect players: a landed hit
// shows no hit effect yet.

#include "game/model/scene/RoleLayer.h"

void RoleLayer::playHit(const std::shared_ptr<EffectGroup>&, const std::shared_ptr<Character>&,
                        const std::shared_ptr<Character>&) {}
