#pragma once
// One skill of the skill data: what the rules use (cost, damage, range, cooldown, buffs,
// sound) and its names in the two languages the data carries.

#include <string>

class SkillVO {
public:
    int getId() const { return id_; }
    void setId(int v) { id_ = v; }
    // The English name when the language is "en", the Chinese one otherwise. Read at each
    // call, so a language switch shows from the next read on.
    const std::string& getName() const;
    void setName(std::string v) { name_ = std::move(v); }
    const std::string& getEnName() const { return enName_; }
    void setEnName(std::string v) { enName_ = std::move(v); }
    int getIcon() const { return icon_; }
    void setIcon(int v) { icon_ = v; }
    int getEffectId() const { return effectId_; }
    void setEffectId(int v) { effectId_ = v; }
    // Range in units of SkillConst::DIST_VECTOR.
    int getDist() const { return dist_; }
    void setDist(int v) { dist_ = v; }
    // Cooldown in seconds.
    int getCd() const { return cd_; }
    void setCd(int v) { cd_ = v; }
    int getMpCast() const { return mpCast_; }
    void setMpCast(int v) { mpCast_ = v; }
    int getHitCast() const { return hitCast_; }
    void setHitCast(int v) { hitCast_ = v; }
    // Gold base of an upgrade: the price is this times the current skill level.
    int getLevelUpCast() const { return levelUpCast_; }
    void setLevelUpCast(int v) { levelUpCast_ = v; }
    int getActionMode() const { return actionMode_; }
    void setActionMode(int v) { actionMode_ = v; }
    int getBuff() const { return buff_; }
    void setBuff(int v) { buff_ = v; }
    int getDebuff() const { return debuff_; }
    void setDebuff(int v) { debuff_ = v; }
    int getSoundId() const { return soundId_; }
    void setSoundId(int v) { soundId_ = v; }

private:
    int id_ = 0;
    std::string name_;
    std::string enName_;
    int icon_ = 0;
    int effectId_ = 0;
    int dist_ = 0;
    int cd_ = 0;
    int mpCast_ = 0;
    int hitCast_ = 0;
    int levelUpCast_ = 0;
    int actionMode_ = 0;
    int buff_ = 0;
    int debuff_ = 0;
    int soundId_ = 0;
};
