#pragma once
// The spawn record of one party member or enemy. It is passed around by reference: the
// side's spawn list, the builders' own lists and every character made from it share one
// record, and the battle finds a hero's or boss's place in those lists by its identity.
// Only a fresh enemy gets a copy (getNewRoleLoadVO).

#include <memory>
#include <string>

class RoleLoadVO {
public:
    static std::shared_ptr<RoleLoadVO> createRoleLoadVO(int index, int roleId, std::string name, int icon,
                                                        int resource, int lv, int hp, int mp, int skillID, int locX,
                                                        int locY, int speed, int type);
    // A new record holding every field of source.
    static std::shared_ptr<RoleLoadVO> getNewRoleLoadVO(const RoleLoadVO& source) {
        return std::make_shared<RoleLoadVO>(source);
    }

    // Heroes: 0 the main hero, 1 and 2 the partners; enemies: the running spawn number.
    int getIndex() const { return index_; }
    void setIndex(int v) { index_ = v; }
    int getRoleId() const { return roleId_; }
    void setRoleId(int v) { roleId_ = v; }
    const std::string& getName() const { return name_; }
    void setName(std::string v) { name_ = std::move(v); }
    // The portrait id as built; the scene preload replaces it with the sheet the unit is drawn with.
    int getIcon() const { return icon_; }
    void setIcon(int v) { icon_ = v; }
    // The unit's sheet id as built; nothing reads it afterwards.
    int getResource() const { return resource_; }
    void setResource(int v) { resource_ = v; }
    int getLv() const { return lv_; }
    void setLv(int v) { lv_ = v; }
    // Starting and maximum values.
    int getHp() const { return hp_; }
    void setHp(int v) { hp_ = v; }
    int getMp() const { return mp_; }
    void setMp(int v) { mp_ = v; }
    int getSkillID() const { return skillID_; }
    void setSkillID(int v) { skillID_ = v; }
    int getLocX() const { return locX_; }
    void setLocX(int v) { locX_ = v; }
    int getLocY() const { return locY_; }
    void setLocY(int v) { locY_ = v; }
    int getSpeed() const { return speed_; }
    void setSpeed(int v) { speed_ = v; }
    // RoleConst::UNIT_NORMAL or UNIT_BOSS.
    int getType() const { return type_; }
    void setType(int v) { type_ = v; }

    bool operator==(const RoleLoadVO&) const = default;

private:
    int index_ = 0;
    int roleId_ = 0;
    std::string name_;
    int icon_ = 0;
    int resource_ = 0;
    int lv_ = 0;
    int hp_ = 0;
    int mp_ = 0;
    int skillID_ = 0;
    int locX_ = 0;
    int locY_ = 0;
    int speed_ = 0;
    int type_ = 0;
};
