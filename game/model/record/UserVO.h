#pragma once
// The player profile: name, level and experience, gold, the bonus stats, the equipment
// slots, the consumable stocks, the party and the per-hero records and skill levels.

#include "engine/utils/HashMap.h"
#include "game/model/record/EquipAttrVO.h"
#include "game/model/record/HeroInfoVO.h"
#include "game/model/record/IdNumberVO.h"

#include <memory>
#include <optional>
#include <string>

class EquipVO;

class UserVO {
public:
    using IdSet = HashMap<int>;                               // unit id to unit id, in the order added
    using HeroInfoSet = HashMap<std::shared_ptr<HeroInfoVO>>;  // unit id to level record
    using SkillLevelSet = HashMap<int>;                       // unit id and skill id joined as text

    static constexpr int DEFAULT_MAIN_HERO = 11000030;
    // Read for a profile stored without an unlocked set.
    static constexpr int DEFAULT_SECOND_HERO = 11000002;

    const std::string& getName() const { return name_; }
    void setName(std::string v) { name_ = std::move(v); }
    int getLv() const { return lv_; }
    void setLv(int v);
    int getGold() const { return gold_; }
    // Also shows the new gold in the battle's top bar while a battle is on screen.
    void setGold(int v);
    int getExp() const { return exp_; }
    void setExp(int v);
    int getNextLvExp() const { return nextLvExp_; }
    void setNextLvExp(int v) { nextLvExp_ = v; }
    int getHp() const { return hp_; }
    void setHp(int v) { hp_ = v; }
    int getMp() const { return mp_; }
    void setMp(int v) { mp_ = v; }
    int getSpeed() const { return speed_; }
    void setSpeed(int v) { speed_ = v; }
    int getAtk() const { return atk_; }
    void setAtk(int v) { atk_ = v; }
    int getDef() const { return def_; }
    void setDef(int v) { def_ = v; }
    int getDge() const { return dge_; }
    void setDge(int v) { dge_ = v; }
    int getCrk() const { return crk_; }
    void setCrk(int v) { crk_ = v; }
    int getHpSteal() const { return hpSteal_; }
    void setHpSteal(int v) { hpSteal_ = v; }
    int getMainHero() const { return mainHero_; }
    void setMainHero(int v) { mainHero_ = v; }
    int getEquipSword() const { return equipSword_; }
    void setEquipSword(int v) { equipSword_ = v; }
    int getEquipWand() const { return equipWand_; }
    void setEquipWand(int v) { equipWand_ = v; }
    int getEquipHelmet() const { return equipHelmet_; }
    void setEquipHelmet(int v) { equipHelmet_ = v; }
    int getEquipClothes() const { return equipClothes_; }
    void setEquipClothes(int v) { equipClothes_ = v; }
    int getEquipItem() const { return equipItem_; }
    void setEquipItem(int v) { equipItem_ = v; }
    // Stocks; none until made (a stored profile may lack one).
    const std::shared_ptr<IdNumberVO>& getPharmacyHp() const { return pharmacyHp_; }
    void setPharmacyHp(std::shared_ptr<IdNumberVO> v) { pharmacyHp_ = std::move(v); }
    const std::shared_ptr<IdNumberVO>& getPharmacyMp() const { return pharmacyMp_; }
    void setPharmacyMp(std::shared_ptr<IdNumberVO> v) { pharmacyMp_ = std::move(v); }
    const std::shared_ptr<IdNumberVO>& getExpBottle() const { return expBottle_; }
    void setExpBottle(std::shared_ptr<IdNumberVO> v) { expBottle_ = std::move(v); }
    const std::shared_ptr<IdNumberVO>& getSpiritMagic() const { return spiritMagic_; }
    void setSpiritMagic(std::shared_ptr<IdNumberVO> v) { spiritMagic_ = std::move(v); }
    SkillLevelSet& getSkillLevelSet() { return skillLevelSet_; }
    void setSkillLevelSet(SkillLevelSet v) { skillLevelSet_ = std::move(v); }
    // An empty set when the profile has none.
    IdSet& getPartnerHeros();
    void setPartnerHeros(std::optional<IdSet> v) { partnerHeros_ = std::move(v); }
    HeroInfoSet& getHerosInfoSet() { return herosInfoSet_; }
    void setHerosInfoSet(HeroInfoSet v) { herosInfoSet_ = std::move(v); }
    // {11000030, 11000002} when the profile has none.
    IdSet& getUnlockHeros();
    void setUnlockHeros(std::optional<IdSet> v) { unlockHeros_ = std::move(v); }

    // Bonus stats become the base values plus the equipment sum; nothing without a sum.
    void setUserInfo(const std::optional<EquipAttrVO>& equipment);
    bool checkIsEquipById(int itemId) const;
    // Adds count to the stock of that consumable, floored at 0; nothing for other items.
    void setItemNum(const EquipVO& item, int count);
    int getPartnerCount() { return static_cast<int>(getPartnerHeros().getLength()); }

private:
    std::string name_;
    int lv_ = 0;
    int gold_ = 0;
    int exp_ = 0;
    int nextLvExp_ = 0;
    int hp_ = 0;
    int mp_ = 0;
    int speed_ = 0;
    int atk_ = 0;
    int def_ = 0;
    int dge_ = 0;
    int crk_ = 0;
    int hpSteal_ = 0;
    int mainHero_ = 0;
    int equipSword_ = 0;
    int equipWand_ = 0;
    int equipHelmet_ = 0;
    int equipClothes_ = 0;
    int equipItem_ = 0;
    std::shared_ptr<IdNumberVO> pharmacyHp_;
    std::shared_ptr<IdNumberVO> pharmacyMp_;
    std::shared_ptr<IdNumberVO> expBottle_;
    std::shared_ptr<IdNumberVO> spiritMagic_;
    SkillLevelSet skillLevelSet_;
    std::optional<IdSet> partnerHeros_;
    HeroInfoSet herosInfoSet_;
    std::optional<IdSet> unlockHeros_;
};
