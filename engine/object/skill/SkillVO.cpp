#include "engine/object/skill/SkillVO.h"

#include "engine/conf/SettingsConfig.h"
#include "engine/utils/ResourceUtil.h"

const std::string& SkillVO::getName() const {
    // The data has no traditional Chinese names: "tw" shows the Chinese one too.
    return SettingsConfig::getLangueString() == ResourceUtil::LANGUE_EN ? enName_ : name_;
}
