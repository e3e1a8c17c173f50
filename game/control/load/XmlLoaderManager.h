#pragma once
// Loads data files, parses each as it arrives and hands it to the parser of its file id,
// then sends "LOAD_COMPLETE". Several loads may be in flight at once, each on its own
// loader. A file that cannot be loaded, is not well-formed or is refused by its parser
// sends nothing: it writes one diagnostic (file, line or element, and the value at fault)
// and whoever waits for it waits for ever, as the start-up chain is meant to.
//
// Lifetime: a load in flight keeps its manager alive until the file has been handled.

#include "engine/loader/MyUrlLoader.h"
#include "platform/display/EventDispatcher.h"

#include <map>
#include <memory>
#include <string>

class XmlLoaderManager : public qv::EventDispatcher, public std::enable_shared_from_this<XmlLoaderManager> {
public:
    static constexpr const char* LOAD_COMPLETE = "LOAD_COMPLETE";

    void loadXmlFile(int fileId, const std::string& path);
    // Parses text as the data file of that id and hands it to its parser. False, with
    // the diagnostic written, when the file cannot be taken. Tests and the fuzzers call it.
    static bool parseXmlFile(int fileId, const std::string& path, const std::string& text);
    // Drops every load still in flight: none of them calls back or is parsed.
    void cancelLoads() { loaders_.clear(); }

private:
    void onLoaded(MyUrlLoader* loader, qv::TextResult result);

    std::map<MyUrlLoader*, std::unique_ptr<MyUrlLoader>> loaders_;
};
