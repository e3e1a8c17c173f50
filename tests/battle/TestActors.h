#pragma once
// Small fighters for tests: a sheet record, a spawn record, and heroes and enemies built
// from them. The event loop of a RuntimeFixture must be installed while they live.

#include "engine/conf/RoleConst.h"
#include "engine/object/ResImgVO.h"
#include "game/model/record/RoleLoadVO.h"
#include "game/model/role/Hero.h"
#include "game/model/role/Npc.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace test_actors {

inline std::shared_ptr<ResImgVO> sheet(int id = 81000001, std::vector<int> rows = {4, 10, 16, 23, 38, 51},
                                       std::optional<std::vector<int>> combo = std::nullopt, int cellW = 80,
                                       int cellH = 80) {
    auto record = std::make_shared<ResImgVO>();
    record->setId(id);
    record->setDisplayW(cellW);
    record->setDisplayH(cellH);
    record->setAnimaFrame(std::move(rows));
    record->setAtkAnimaFrame(std::move(combo));
    return record;
}

inline std::shared_ptr<RoleLoadVO> spawn(int index, int roleId, int hp = 1000, int mp = 100, int speed = 5,
                                         int unitType = RoleConst::UNIT_NORMAL, int lv = 1) {
    return RoleLoadVO::createRoleLoadVO(index, roleId, "unit", 0, 0, lv, hp, mp, 0, 0, 0, speed, unitType);
}

// A hero or enemy under the key, standing at the point.
inline std::shared_ptr<Character> fighter(const std::string& key, int roleId, int side = RoleConst::PLAYER,
                                          double x = 500, double y = 500,
                                          const std::shared_ptr<ResImgVO>& record = sheet(),
                                          std::shared_ptr<RoleLoadVO> load = nullptr) {
    if (!load) load = spawn(0, roleId);
    std::shared_ptr<Character> actor;
    if (side == RoleConst::PLAYER) actor = Hero::create(load, *record, RoleConst::RIGHT, side);
    else actor = Npc::create(load, *record, RoleConst::LEFT, side);
    actor->objKey = key;
    actor->setPosition(x, y);
    return actor;
}

inline std::shared_ptr<Hero> hero(const std::string& key, int roleId, int side = RoleConst::PLAYER) {
    auto load = spawn(0, roleId);
    auto h = Hero::create(load, *sheet(), RoleConst::RIGHT, side);
    h->objKey = key;
    return h;
}

}  // namespace test_actors
