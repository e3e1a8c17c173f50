#pragma once
// The ten data files by number; the start-up chain loads them in this order.

class AssetsConst {
public:
    static constexpr int MAPS_ID = 1;
    static constexpr int ROLES_ID = 2;
    static constexpr int SKILLS_ID = 3;
    static constexpr int UNIT_ID = 4;        // per language
    static constexpr int SKILL_INFO_ID = 5;
    static constexpr int TROOPS_ID = 6;
    static constexpr int OBJS_ID = 7;
    static constexpr int BUFFS_ID = 8;
    static constexpr int ITEM_ID = 9;        // per language
    static constexpr int PLOTS_ID = 10;      // per language
};
