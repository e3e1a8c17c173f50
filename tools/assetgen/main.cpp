// assetgen: draws every picture and synthesises every sound and piece of music of the
// game, deterministically, into the assets folder and the built-in folder.
//
//   assetgen --content DIR --manifest DIR --font FILE --assets DIR --builtin DIR
//            [--stamp FILE] [--contact-sheets DIR] [--threads N]

#include "ContentData.h"
#include "Font.h"
#include "Generators.h"
#include "Settings.h"

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

using namespace qv::assetgen;

namespace {

// Exit status 2 marks a bad command line; failures later in main return 1.
int usage() {
    std::fprintf(stderr,
                 "usage: assetgen --content DIR --manifest DIR --font FILE --assets DIR --builtin DIR\n"
                 "                [--stamp FILE] [--contact-sheets DIR] [--threads N]\n");
    return 2;
}

// Reads strict pairs of flag and value, so a flag left without a value or an unknown one fails. A
// repeated flag keeps its last value. The five folders and files in the final test are required;
// stamp, contact sheets and threads may be left out.
bool parse(int argc, char** argv, Settings& s) {
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (i + 1 >= argc) return false;
        const std::string value = argv[++i];
        if (flag == "--content") s.contentDir = value;
        else if (flag == "--manifest") s.manifestDir = value;
        else if (flag == "--font") s.fontPath = value;
        else if (flag == "--assets") s.assetsDir = value;
        else if (flag == "--builtin") s.builtinDir = value;
        else if (flag == "--stamp") s.stampPath = value;
        else if (flag == "--contact-sheets") s.contactDir = value;
        else if (flag == "--threads") s.threads = static_cast<unsigned>(std::stoul(value));
        else return false;
    }
    return !s.contentDir.empty() && !s.manifestDir.empty() && !s.fontPath.empty() && !s.assetsDir.empty() &&
           !s.builtinDir.empty();
}

std::string relativeTo(const std::string& path, const Settings& s) {
    for (const std::string* root : {&s.assetsDir, &s.builtinDir}) {
        // Matches the root plus a slash at the start only, so with root out/assets the path
        // out/assets2/a.png is not taken, while out/assets/a.png becomes assets/a.png.
        if (path.rfind(*root + "/", 0) == 0) {
            return (root == &s.assetsDir ? "assets/" : "builtin/") + path.substr(root->size() + 1);
        }
    }
    // A path under neither root is returned as it is.
    return path;
}

}  // namespace

// Checks the inputs, queues all jobs, runs them, then writes the optional sheets and stamp. The
// font is tested before anything is queued, so a missing one ends the run early.
int main(int argc, char** argv) {
    Settings s;
    if (!parse(argc, argv, s)) return usage();

    setFontPath(s.fontPath);
    if (!fontAvailable()) {
        std::fprintf(stderr, "assetgen: the font %s is needed for the lettering\n", s.fontPath.c_str());
        return 1;
    }

    std::string error;
    std::vector<BitmapEntry> bitmaps;
    std::vector<std::string> sounds;
    // Stops at the first manifest that fails, so error describes just that one.
    if (!readBitmapManifest(s.manifestDir + "/bitmaps.tsv", bitmaps, error) ||
        !readSoundManifest(s.manifestDir + "/sounds.tsv", sounds, error)) {
        std::fprintf(stderr, "assetgen: %s\n", error.c_str());
        return 1;
    }

    ContentData data;
    std::vector<std::string> dataProblems;
    loadContentData(s.contentDir, data, dataProblems);
    // Content problems are reported but do not end the run, unlike a manifest that cannot be read.
    for (const auto& p : dataProblems) std::fprintf(stderr, "assetgen: %s\n", p.c_str());

    JobList jobs;
    if (!addBuiltinBitmapJobs(jobs, s, bitmaps, error) || !addBuiltinSoundJobs(jobs, s, sounds, error)) {
        std::fprintf(stderr, "assetgen: %s\n", error.c_str());
        return 1;
    }
    addMusicJobs(jobs, s);
    addMapJobs(jobs, s, data);
    addWeatherJobs(jobs, s);
    addParticleJobs(jobs, s);
    addTitleJobs(jobs, s);
    addAttackButtonJobs(jobs, s);
    addDataPictureJobs(jobs, s, data);

    // Zero threads, whether given or left as such in Settings, means one per hardware thread;
    // hardware_concurrency may itself return 0, hence the floor of 1.
    const unsigned threads = s.threads ? s.threads : std::max(1u, std::thread::hardware_concurrency());
    const auto failed = jobs.runAll(threads);
    for (const auto& path : failed) std::fprintf(stderr, "assetgen: could not write %s\n", path.c_str());
    // Any failed file ends the run here, after all failures are listed and before sheets or stamp
    // are written.
    if (!failed.empty()) return 1;

    // The battlefield preview is tried only once the contact sheets have succeeded.
    if (!s.contactDir.empty() && (!writeContactSheets(jobs, s.contactDir) ||
                                  !writeBattlefieldPreview(s, data, s.contactDir + "/battlefields.png"))) {
        std::fprintf(stderr, "assetgen: could not write the contact sheets into %s\n", s.contactDir.c_str());
        return 1;
    }

    // Written last, so a run that failed earlier leaves an existing stamp untouched. It lists the
    // queued files under assets/ or builtin/, which keeps the output folders' own location out of
    // it.
    if (!s.stampPath.empty()) {
        std::filesystem::create_directories(std::filesystem::path(s.stampPath).parent_path());
        std::ofstream stamp(s.stampPath, std::ios::trunc);
        stamp << "# files made by assetgen\n";
        for (const auto& job : jobs.jobs()) stamp << relativeTo(job.path, s) << "\n";
        if (!stamp) return 1;
    }
    std::printf("assetgen: %zu files\n", jobs.jobs().size());
    return 0;
}
