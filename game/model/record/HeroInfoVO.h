#pragma once
// A hero's level record in the profile, one per unit id.

struct HeroInfoVO {
    int roleId = 0;
    int lv = 1;
    int exp = 0;
};
