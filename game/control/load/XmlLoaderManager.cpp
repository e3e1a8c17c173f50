/*
 * Loads a data file as text, parses it to XML and passes the document to the ResInfo setter or
 * skill registry chosen by file id. loadXmlFile registers a loader and starts it, onLoaded takes
 * it out again and calls parseXmlFile, and the completion event goes out only if that succeeds.
 * The loaders_ map owns the running loaders, and their callbacks in turn hold the manager.
 */
#include "game/control/load/XmlLoaderManager.h"

#include "engine/conf/AssetsConst.h"
#include "engine/object/skill/SkillEffectCollectionInstance.h"
#include "engine/utils/Logger.h"
#include "game/model/ResInfo.h"
#include "game/model/data/DataFileError.h"
#include "platform/core/Log.h"
#include "platform/display/Event.h"
#include "platform/xml/XmlDocument.h"

#include <cstdlib>
#include <exception>

namespace {

// The line a parse error names, shortened, so the diagnostic shows what stands there.
std::string lineNamedBy(const std::string& error, const std::string& text) {
    const std::size_t at = error.find(": line ");
    if (at == std::string::npos) return {};
    const long line = std::strtol(error.c_str() + at + 7, nullptr, 10);
    std::size_t begin = 0;
    for (long n = 1; n < line && begin != std::string::npos; ++n) {
        begin = text.find('\n', begin);
        if (begin != std::string::npos) ++begin;
    }
    if (begin == std::string::npos || begin >= text.size()) return {};
    // On a last line without a newline the count becomes very large, and substr then stops at the
    // end of the text.
    std::string content = text.substr(begin, text.find('\n', begin) - begin);
    const std::size_t first = content.find_first_not_of(" \t\r");
    content = first == std::string::npos ? std::string() : content.substr(first);
    while (!content.empty() && (content.back() == '\r' || content.back() == ' ')) content.pop_back();
    if (content.size() > 80) content = content.substr(0, 80) + "...";
    return content;
}

// Owns the document, which is freed on return except in the skills case. Exceptions from the
// parsers pass through to parseXmlFile.
void dispatchToParser(int fileId, std::unique_ptr<qv::xml::XmlDocument> document) {
    switch (fileId) {
        case AssetsConst::MAPS_ID: ResInfo::setMaps(*document); break;
        case AssetsConst::ROLES_ID: ResInfo::setRoles(*document); break;
        case AssetsConst::SKILLS_ID: {
            // The registry keeps this document whole; both readers get the same one.
            std::shared_ptr<const qv::xml::XmlDocument> kept(std::move(document));
            // Built before anything is stored, so if this throws, neither ResInfo nor the registry
            // has received this file.
            auto groups = SkillEffectCollectionInstance::buildGroups(*kept);
            ResInfo::setSkillResImg(kept);
            SkillEffectCollectionInstance::getInstance().addGroups(groups);
            break;
        }
        case AssetsConst::UNIT_ID: ResInfo::setUnitInfo(*document); break;
        case AssetsConst::SKILL_INFO_ID: ResInfo::setSkillInfo(*document); break;
        case AssetsConst::TROOPS_ID: ResInfo::setTroopList(*document); break;
        case AssetsConst::OBJS_ID: ResInfo::setObjs(*document); break;
        case AssetsConst::BUFFS_ID: ResInfo::setBuffs(*document); break;
        case AssetsConst::ITEM_ID: ResInfo::setEquips(*document); break;
        case AssetsConst::PLOTS_ID: ResInfo::setPlots(*document); break;
        default: break;  // none of the ten: no parser
    }
}

}  // namespace

void XmlLoaderManager::loadXmlFile(int fileId, const std::string& path) {
    auto loader = std::make_unique<MyUrlLoader>(fileId, path);
    MyUrlLoader* raw = loader.get();
    // Entered before the load starts, because onLoaded finds the loader by this pointer.
    loaders_[raw] = std::move(loader);
    // Needs a manager already owned by a shared_ptr; on a plain object shared_from_this throws.
    auto self = shared_from_this();
    if (!raw->loadFile([self, raw](qv::TextResult result) { self->onLoaded(raw, std::move(result)); })) {
        qv::log::diagnostic("cannot load " + path + ": no asset loader");
        // Erasing the loader also releases its callback and with it the hold on this manager.
        loaders_.erase(raw);
    }
}

void XmlLoaderManager::onLoaded(MyUrlLoader* loader, qv::TextResult result) {
    // Drop the loader after this handler: it owns the callback that is running now.
    auto owned = std::move(loaders_[loader]);
    loaders_.erase(loader);
    if (!result.ok()) {
        // The asset loader has written the diagnostic already.
        Logger::info(result.error);
        return;
    }
    // Listeners run only after the parser has finished, so they can use the new data at once.
    if (!parseXmlFile(owned->getResID(), owned->getFileUrl(), result.text)) return;
    qv::Event complete(LOAD_COMPLETE);
    dispatchEvent(complete);
}

// An id without a parser still returns true if the text is well-formed, so its completion event is
// sent.
bool XmlLoaderManager::parseXmlFile(int fileId, const std::string& path, const std::string& text) {
    auto document = std::make_unique<qv::xml::XmlDocument>();
    if (!document->parse(text, path)) {
        const std::string line = lineNamedBy(document->error(), text);
        qv::log::diagnostic("data file " + document->error() + (line.empty() ? "" : ": \"" + line + "\""));
        return false;
    }
    try {
        // Parser exceptions are turned into a diagnostic and false here, so they do not escape
        // into the loader's callback.
        dispatchToParser(fileId, std::move(document));
    } catch (const DataFileError& error) {
        qv::log::diagnostic("data file " + path + ": " + error.what());
        return false;
    } catch (const std::exception& error) {
        qv::log::diagnostic("data file " + path + ": " + error.what());
        return false;
    }
    qv::log::step("load " + path);
    return true;
}
