#pragma once
// Moved: the battle's set-up controller lives in game/control/FightControl.h.
#include "game/control/FightControl.h"
