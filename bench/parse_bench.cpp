// Parsing the game's ten data files as start-up does: each text parsed as XML and read
// by its file's parser into the registries, the effect groups and the story holders.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "engine/object/skill/SkillEffectCollectionInstance.h"
#include "game/control/load/XmlLoaderManager.h"
#include "game/model/ResInfo.h"
#include "game/model/UserInfo.h"
#include "platform/assets/AssetPath.h"

namespace {

struct DataFile {
    int id;
    std::string path;
    std::string text;
};

std::string readFile(const std::string& path) {
    std::string text;
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        char chunk[16384];
        std::size_t got = 0;
        while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) text.append(chunk, got);
        std::fclose(file);
    }
    return text;
}

// The English set, read once from the assets folder beside the program.
std::vector<DataFile> contentFiles() {
    std::vector<DataFile> files;
    const std::string folder = qv::defaultAssetsFolder();
    ResInfo::reset();
    for (const auto& [id, name] : ResInfo::getXmlList()) {
        const bool perLanguage = ResInfo::getLangList().count(id) != 0;
        const std::string relative = (perLanguage ? "en/conf/" : "conf/") + name;
        files.push_back({id, "assets/" + relative, readFile(folder + "/" + relative)});
    }
    return files;
}

void BM_ParseTheTenDataFiles(benchmark::State& state) {
    const std::vector<DataFile> files = contentFiles();
    std::size_t bytes = 0;
    for (const auto& file : files) {
        if (file.text.empty()) {
            state.SkipWithError(("missing " + file.path).c_str());
            return;
        }
        bytes += file.text.size();
    }
    for (auto _ : state) {
        ResInfo::reset();
        SkillEffectCollectionInstance::getInstance().reset();
        UserInfo::initUserVO();
        for (const auto& file : files) {
            const bool parsed = XmlLoaderManager::parseXmlFile(file.id, file.path, file.text);
            benchmark::DoNotOptimize(parsed);
        }
        benchmark::DoNotOptimize(ResInfo::getRoleVOList().getLength());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_ParseTheTenDataFiles)->Unit(benchmark::kMicrosecond);

}  // namespace
