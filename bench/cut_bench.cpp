// Cutting every sheet of the content set into trimmed frames, as the scene preloads do:
// each role, effect, object and buff sheet cut by its cell size and the count its row
// table gives. The files are decoded once, outside the measurement.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/loader/SheetCutter.h"
#include "engine/object/ResImgVO.h"
#include "engine/utils/AssetsUtil.h"
#include "game/model/ResInfo.h"
#include "platform/assets/AssetPath.h"
#include "platform/assets/PictureDecoder.h"
#include "platform/xml/XmlDocument.h"

namespace {

// One decoded sheet with what the cutter needs: the size of a cell and the number of frames to
// cut.
struct Sheet {
    qv::PixelBuffer pixels;
    int cellW, cellH, count;
};

// A file that cannot be opened gives an empty vector, the same as an empty file; contentSheets()
// notices it when the decoding fails.
std::vector<std::uint8_t> readBytes(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        std::uint8_t chunk[16384];
        std::size_t got = 0;
        while ((got = std::fread(chunk, 1, sizeof chunk, file)) > 0) bytes.insert(bytes.end(), chunk, chunk + got);
        std::fclose(file);
    }
    return bytes;
}

std::shared_ptr<qv::xml::XmlDocument> parse(const std::string& folder, const std::string& name) {
    const std::vector<std::uint8_t> bytes = readBytes(folder + "/conf/" + name);
    auto doc = std::make_shared<qv::xml::XmlDocument>();
    doc->parse(std::string(bytes.begin(), bytes.end()), name);
    return doc;
}

// Every sheet record of the content set with its decoded picture.
std::vector<Sheet> contentSheets(std::string* missing) {
    const std::string folder = qv::defaultAssetsFolder();
    // The registries are global, so they are reset first; the four tables must all be in before
    // the records are collected below.
    ResInfo::reset();
    ResInfo::setRoles(*parse(folder, "roles.xml"));
    // This call takes the shared pointer itself, while the others get a reference to a document
    // that is held here only until the statement ends.
    ResInfo::setSkillResImg(parse(folder, "skills.xml"));
    ResInfo::setObjs(*parse(folder, "objs.xml"));
    ResInfo::setBuffs(*parse(folder, "buffs.xml"));
    std::vector<std::shared_ptr<ResImgVO>> records = ResInfo::getResImgList().getValues();
    // The object sheets sit in a registry of their own. They are added to a local vector, so the
    // sheet registry does not change.
    for (const auto& object : ResInfo::getObjsList().getValues()) records.push_back(object);
    std::vector<Sheet> sheets;
    for (const auto& record : records) {
        if (!record) continue;
        const std::string path = AssetsUtil::getUrlByResourceId(record->getIcon(), "png");
        const std::vector<std::uint8_t> bytes = readBytes(folder + "/" + qv::resolveAssetPath(path).relative);
        std::string error;
        auto pixels = qv::decodePicture(bytes, &error);
        if (!pixels) {
            *missing = path;
            // One unreadable picture gives up the whole list, so the benchmark never times just a
            // part of the set. The path goes to the caller, whose pointer must not be null.
            return {};
        }
        // The pixels are moved out of the decoder's result to avoid copying a whole sheet.
        sheets.push_back({std::move(*pixels), record->getDisplayW(), record->getDisplayH(),
                          sheet::frameCount(record->getAnimaFrame(), record->getId2() != 0)});
    }
    return sheets;
}

void BM_CutEveryContentSheet(benchmark::State& state) {
    std::string missing;
    const std::vector<Sheet> sheets = contentSheets(&missing);
    if (sheets.empty()) {
        state.SkipWithError(("no sheets: " + missing).c_str());
        return;
    }
    std::size_t frames = 0;
    for (auto _ : state) {
        // Starting from zero on each pass makes the counter report the frames of one pass, not the
        // sum over all iterations.
        frames = 0;
        for (const Sheet& s : sheets) {
            sheet::CutSheet cut = sheet::cutSheet(s.pixels, s.cellW, s.cellH, s.count);
            frames += cut.frames.size();
            // Marks the result as used, so the compiler cannot drop the cutting as dead work.
            benchmark::DoNotOptimize(cut.pictures.data());
        }
    }
    state.counters["sheets"] = static_cast<double>(sheets.size());
    state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_CutEveryContentSheet)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
