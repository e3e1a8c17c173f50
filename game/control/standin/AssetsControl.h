#pragma once
// Moved: the load flows live in game/control/AssetsControl.h.
#include "game/control/AssetsControl.h"
