#pragma once
// The stat record a fighter starts from: a copy of its unit's template, or an empty
// record (with only the unit id) for a unit the data lacks.

#include "game/model/record/RoleVO.h"

#include <memory>

namespace unit_stats {

std::shared_ptr<RoleVO> copyTemplate(int roleId);

// a + b + c in 64 bits, clamped to the int range.
int sum(long long a, long long b, long long c = 0);

}  // namespace unit_stats
