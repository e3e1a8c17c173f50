#pragma once
// Moved: the message box lives in engine/ui/UIAlert.h. Kept so that older includes build.
#include "engine/ui/UIAlert.h"
