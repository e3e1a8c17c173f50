#pragma once
// Temporary stand-in for the battle scene, which the battle change replaces: the preloaded
// map of the current stage with the party standing on it, so that a stage that has been
// loaded shows what was loaded.

#include <memory>

#include "platform/display/Container.h"

std::shared_ptr<qv::Container> makeBattlefieldPreview();
