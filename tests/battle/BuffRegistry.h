#pragma once
// The buff registry of the game, built as start-up builds it: with the game's own text
// bundles installed in the test's texts, in the language given.

#include "engine/utils/ResourceUtil.h"
#include "game/model/buff/BuffFactory.h"
#include "platform/builtin/Builtin.h"
#include "platform/bundle/TextBundles.h"

#include <string>

namespace test_buffs {

inline void buildRegistry(qv::TextBundles& texts, const std::string& code) {
    for (const char* bundle : {"en", "zh", "tw"}) texts.load(bundle, qv::builtin::asString(qv::builtin::textBundle(bundle)));
    ResourceUtil::language(code);
    BuffFactory::getInstance().initBuffList();
}

}  // namespace test_buffs
