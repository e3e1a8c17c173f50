/*
 * Gives each caller a new extension that reports no support.
 */
#include "engine/ane/AdExtension.h"

std::shared_ptr<AdExtension> AdExtension::obtain() { return std::make_shared<UnsupportedAdExtension>(); }
