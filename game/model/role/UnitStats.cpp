/*
 * Supplies fighters with their starting stat record and adds stat values without overflow.
 */
#include "game/model/role/UnitStats.h"

#include "game/model/ResInfo.h"

#include <algorithm>
#include <limits>

std::shared_ptr<RoleVO> unit_stats::copyTemplate(int roleId) {
    // A copy, so changing one fighter's stats leaves the shared template alone.
    if (auto unit = ResInfo::getRoleVOList().getValue(roleId)) return std::make_shared<RoleVO>(*unit);
    auto empty = std::make_shared<RoleVO>();
    empty->setRoleId(roleId);
    return empty;
}

int unit_stats::sum(long long a, long long b, long long c) {
    // 2147483647 + 1 stays 2147483647.
    return static_cast<int>(
        std::clamp(a + b + c, static_cast<long long>(std::numeric_limits<int>::min()),
                   static_cast<long long>(std::numeric_limits<int>::max())));
}
