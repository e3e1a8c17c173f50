#pragma once
// The spawn lists of the scene to come and the current scene's map pictures. The load
// flows and the battle set-up build the lists, the preload and the scene read them, and
// leaving a battle sets both to none.

#include "engine/utils/HashMap.h"
#include "game/model/record/StartLoad.h"

#include <memory>

class ResImgVO;

class LoadInfo {
public:
    // Side kind (RoleConst::PLAYER, NPC) to that side's spawn list.
    inline static std::shared_ptr<HashMap<std::shared_ptr<StartLoad>>> startLoadList;
    // Map layer to the map picture record of the current troop's map type.
    inline static std::shared_ptr<HashMap<std::shared_ptr<ResImgVO>>> sceneMaps;
};
