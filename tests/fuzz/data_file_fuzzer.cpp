// One data file's parser on arbitrary text, the way the start-up chain hands it over:
// parsed as XML, then read by the parser of its file id. QV_FUZZ_FILE_ID names the file.

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/object/skill/SkillEffectCollectionInstance.h"
#include "game/control/load/XmlLoaderManager.h"
#include "game/model/ItemInfo.h"
#include "game/model/PlotInfo.h"
#include "game/model/ResInfo.h"
#include "game/model/UserInfo.h"
#include "platform/core/Log.h"

namespace {
volatile std::size_t sink = 0;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qv::log::setSink([](std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ResInfo::reset();
    SkillEffectCollectionInstance::getInstance().reset();
    PlotInfo::initPlotList();
    ItemInfo::initEquipList();
    UserInfo::initUserVO();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const bool parsed = XmlLoaderManager::parseXmlFile(QV_FUZZ_FILE_ID, "fuzz.xml", text);
    sink = sink + parsed + ResInfo::getResImgList().getLength() + ResInfo::getRoleVOList().getLength() +
           ResInfo::getMapList().getLength() + ResInfo::getSkillInfoList().getLength() +
           ResInfo::getTroopList().getLength() + ResInfo::getObjsList().getLength() + ResInfo::getEquips().getLength() +
           SkillEffectCollectionInstance::getInstance().size() + PlotInfo::openingStory.size() +
           PlotInfo::levelStory.getLength() + ItemInfo::equipList.size();
    return 0;
}
