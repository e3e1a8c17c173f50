#pragma once
// One unit, hero or enemy. Registry records hold the unit data's base values and are
// shared by every reader; battle actors work on copies (the explicit copy below).

#include <string>

class RoleVO {
public:
    RoleVO() = default;
    // The copy an actor takes: every field but the experience, the level through its
    // setter so the threshold follows it.
    explicit RoleVO(const RoleVO& source);
    RoleVO& operator=(const RoleVO&) = delete;

    int getRoleId() const { return roleId_; }
    void setRoleId(int v) { roleId_ = v; }
    const std::string& getRoleName() const { return roleName_; }
    void setRoleName(std::string v) { roleName_ = std::move(v); }
    int getIcon() const { return icon_; }
    void setIcon(int v) { icon_ = v; }
    int getResId() const { return resId_; }
    void setResId(int v) { resId_ = v; }
    // 0 hero, 1 normal, 2 elite, 3 lord.
    int getType() const { return type_; }
    void setType(int v) { type_ = v; }
    int getArms() const { return arms_; }
    void setArms(int v) { arms_ = v; }
    int getRace() const { return race_; }
    void setRace(int v) { race_ = v; }
    int getLv() const { return lv_; }
    // Stores the level and the experience that completes it.
    void setLv(int v);
    int getUnlockLv() const { return unlockLv_; }
    void setUnlockLv(int v) { unlockLv_ = v; }
    int getExp() const { return exp_; }
    // The level-up rule: each full threshold is taken off and raises the level by one.
    void setExp(int v);
    int getNextLvExp() const { return nextLvExp_; }
    void setNextLvExp(int v) { nextLvExp_ = v; }
    int getHp() const { return hp_; }
    void setHp(int v) { hp_ = v; }
    int getSpd() const { return spd_; }
    void setSpd(int v) { spd_ = v; }
    int getAtk() const { return atk_; }
    void setAtk(int v) { atk_ = v; }
    int getMaxMag() const { return maxMag_; }
    void setMaxMag(int v) { maxMag_ = v; }
    int getMag() const { return mag_; }
    // Clamped to maxMag from above only; set maxMag first.
    void setMag(int v) { mag_ = v > maxMag_ ? maxMag_ : v; }
    int getDef() const { return def_; }
    void setDef(int v) { def_ = v; }
    int getDge() const { return dge_; }
    void setDge(int v) { dge_ = v; }
    int getCrk() const { return crk_; }
    void setCrk(int v) { crk_ = v; }
    int getHpSteal() const { return hpSteal_; }
    void setHpSteal(int v) { hpSteal_ = v; }
    int getPrice() const { return price_; }
    void setPrice(int v) { price_ = v; }
    int getSkillNor() const { return skillNor_; }
    void setSkillNor(int v) { skillNor_ = v; }
    int getSkillSpl() const { return skillSpl_; }
    void setSkillSpl(int v) { skillSpl_ = v; }
    int getSkillEx1() const { return skillEx1_; }
    void setSkillEx1(int v) { skillEx1_ = v; }
    int getSkillEx2() const { return skillEx2_; }
    void setSkillEx2(int v) { skillEx2_ = v; }
    int getMaxHp() const { return maxHp_; }
    void setMaxHp(int v) { maxHp_ = v; }

private:
    int roleId_ = 0;
    std::string roleName_;
    int icon_ = 0;
    int resId_ = 0;
    int type_ = 0;
    int arms_ = 0;
    int race_ = 0;
    int lv_ = 0;
    int unlockLv_ = 0;
    int exp_ = 0;
    int nextLvExp_ = 0;
    int hp_ = 0;
    int spd_ = 0;
    int atk_ = 0;
    int maxMag_ = 0;
    int mag_ = 0;
    int def_ = 0;
    int dge_ = 0;
    int crk_ = 0;
    int hpSteal_ = 0;
    int price_ = 0;
    int skillNor_ = 0;
    int skillSpl_ = 0;
    int skillEx1_ = 0;
    int skillEx2_ = 0;
    int maxHp_ = 0;
};
