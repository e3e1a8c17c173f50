// The profile loader on an arbitrary store: the input is the store's JSON text; each of
// its values is offered to loadArchive, and what it made is saved again.

#include <cstddef>
#include <cstdint>
#include <string>

#include "game/control/ArchiveManager.h"
#include "game/model/GameInfo.h"
#include "game/model/ResInfo.h"
#include "game/model/UserInfo.h"
#include "platform/core/Context.h"
#include "platform/core/Log.h"
#include "platform/store/MemoryStore.h"
#include "platform/xml/XmlDocument.h"

namespace {
volatile std::size_t sink = 0;
qv::Context context;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qv::log::setSink([](std::string_view) {});
    qv::installContext(&context);
    // A few units and stages for the profile to name.
    qv::xml::XmlDocument units;
    units.parse(R"(<Objects><obj id="11000030"/><obj id="11000002"/><obj id="11000008"/></Objects>)", "unit.xml");
    ResInfo::setUnitInfo(units);
    qv::xml::XmlDocument troops;
    troops.parse(R"(<Troops><Troop id="1"/><Troop id="2"/></Troops>)", "levels.xml");
    ResInfo::setTroopList(troops);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto stored = qv::Store::Value::parse(data, data + size, nullptr, /*allow_exceptions=*/false);
    if (stored.is_discarded() || !stored.is_object()) return 0;
    qv::MemoryStore store;
    for (const auto& [name, value] : stored.items()) store.set(name, value);
    context.store = &store;
    UserInfo::initUserVO();
    ArchiveManager::loadArchive();
    ArchiveManager::saveArchive();
    sink = sink + store.flushed().size() + UserInfo::userVO->getHerosInfoSet().getLength() + GameInfo::levelOpenId;
    context.store = nullptr;
    return 0;
}
