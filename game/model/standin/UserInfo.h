#pragma once
// Temporary stand-in for the profile holder, which the profile and save change replaces:
// start-up's new profile, and the record of the last battle.

#include "game/model/RewardVO.h"

#include <memory>

class UserInfo {
public:
    inline static std::shared_ptr<RewardVO> rewardVO = std::make_shared<RewardVO>();
    inline static int newProfiles = 0;

    static void initUserVO() {
        rewardVO = std::make_shared<RewardVO>();
        ++newProfiles;
    }
};
