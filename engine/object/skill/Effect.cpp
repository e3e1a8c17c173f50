#include "engine/object/skill/Effect.h"

std::shared_ptr<Effect> Effect::fromXml(const qv::xml::XmlElement& element, std::string_view subEffectName) {
    auto vo = std::make_shared<EffectVO>();
    vo->setId(element.intAttribute("resId"));              // the effect's sheet resource id
    vo->setStatu(element.intAttribute("statu"));           // phase 0 start, 1 flight, 2 hit
    vo->setEffectFrame(element.intAttribute("animaFrame"));// one integer: a pass's last frame
    vo->setLoop(element.intAttribute("loop"));             // passes; 0 until stopped
    vo->setPlaySpeed(element.intAttribute("playSpeed"));   // ms per frame
    vo->setStartDelay(element.intAttribute("startDelay")); // ms before the first frame
    vo->setOffsetX(element.intAttribute("offsetX"));       // placement of the cell's bottom centre
    vo->setOffsetY(element.intAttribute("offsetY"));
    vo->setDisplayW(element.intAttribute("displayW"));     // frame cell size
    vo->setDisplayH(element.intAttribute("displayH"));
    vo->setColorTransRed(element.intAttribute("colorTransR"));   // colour offsets baked into the sheet
    vo->setColorTransGreen(element.intAttribute("colorTransG"));
    vo->setColorTransBlue(element.intAttribute("colorTransB"));
    // imgFile, zIndex and blendMode are not the group's: imgFile goes to the sheet record.

    auto effect = std::make_shared<Effect>(vo);
    for (const auto& subElement : element.children(subEffectName)) {
        auto sub = std::make_shared<SubEffectVO>();
        sub->setId(subElement.intAttribute("id"));                  // the group whose hit effect is borrowed
        sub->setOffsetX(subElement.intAttribute("offsetX"));
        sub->setOffsetY(subElement.intAttribute("offsetY"));
        sub->setStartDelay(subElement.intAttribute("startDelay"));
        effect->addSubEffect(std::move(sub));
    }
    return effect;
}
