#pragma once
// One enemy kind of a stage: a unit id and whether it is a boss. It carries no count.

class UnitVO {
public:
    int getId() const { return id_; }
    void setId(int v) { id_ = v; }
    // RoleConst::UNIT_NORMAL or UNIT_BOSS.
    int getType() const { return type_; }
    void setType(int v) { type_ = v; }

private:
    int id_ = 0;
    int type_ = 0;
};
