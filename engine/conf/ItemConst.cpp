/*
 * Maps an attribute id to a language key, so 81002 gives TXT_ATK, and looks the text up on every
 * call, so names follow a language switch.
 */
#include "engine/conf/ItemConst.h"

#include "engine/utils/ResourceUtil.h"

std::string ItemConst::getAttuName(int attributeId) {
    const char* key = nullptr;
    switch (attributeId) {
        case ATTR_HP: key = "TXT_HP"; break;
        case ATTR_MP: key = "TXT_MP"; break;
        case ATTR_ATK: key = "TXT_ATK"; break;
        case ATTR_DEF: key = "TXT_DEF"; break;
        case ATTR_SPEED: key = "TXT_SPEED"; break;
        case ATTR_DGE: key = "TXT_DGE"; break;
        case ATTR_CRK: key = "TXT_CRK"; break;
        case ATTR_HP_STEAL: key = "TXT_HP_STEAL"; break;
        case ATTR_GOLD: key = "TXT_GOLD"; break;
        case ATTR_EXP: key = "TXT_EXP"; break;
        // Returns before the lookup, which therefore never gets a null key.
        default: return {};
    }
    return ResourceUtil::getLanguageStr(key);
}
