#pragma once
// The spawn list of one side: its side number (1 the party, 3 the enemies), which becomes
// each character's player id and the first part of its registry key, its side kind, and its
// spawn records by actor key.

#include "engine/utils/HashMap.h"
#include "game/model/record/RoleLoadVO.h"

#include <memory>
#include <string>

class StartLoad {
public:
    using RoleList = HashMap<std::shared_ptr<RoleLoadVO>>;

    StartLoad(double unitId, int playerType) : unitId_(unitId), playerType_(playerType) {}

    double getUnitId() const { return unitId_; }
    void setUnitId(double v) { unitId_ = v; }
    // RoleConst::PLAYER or NPC; the list is kept under it in LoadInfo::startLoadList.
    int getPlayerType() const { return playerType_; }
    void setPlayerType(int v) { playerType_ = v; }
    RoleList& getRoleList() { return roleList_; }
    const RoleList& getRoleList() const { return roleList_; }

    // The actor key of a record on this side: side number, unit id and index as decimal
    // texts with nothing between them (side 3, unit 7, index 2 give "372").
    std::string keyOf(const RoleLoadVO& record) const {
        return std::to_string(static_cast<long long>(unitId_)) + std::to_string(record.getRoleId()) +
               std::to_string(record.getIndex());
    }
    // Puts the record under its actor key.
    void add(std::shared_ptr<RoleLoadVO> record) {
        if (!record) return;
        const std::string key = keyOf(*record);
        roleList_.put(key, std::move(record));
    }

private:
    double unitId_ = 0;
    int playerType_ = 0;
    RoleList roleList_;
};
