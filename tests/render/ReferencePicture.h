#pragma once
// Compares a drawn picture with a committed reference PNG.
//
// After a deliberate change of how things are drawn, look at the new pictures and
// regenerate the references by running the test with QUORVANE_UPDATE_REFERENCE=1 in
// the environment: the references are then written instead of compared. Commit the new
// files with the change.

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/core/PixelBuffer.h"
#include "platform/render/PngFile.h"

namespace qv::testing {

inline bool updatingReferences() { return std::getenv("QUORVANE_UPDATE_REFERENCE") != nullptr; }

// Empty when the picture matches the reference (or, while updating, once it is written);
// otherwise why not. Drivers may round a blend by a step or two: a pixel counts as
// different past 8 in any colour channel, and one in a thousand may differ. With exact
// set, every pixel's colour must be the same: for pictures that must not change at all.
inline std::string checkAgainstReference(const PixelBuffer& shot, const std::string& referenceFile,
                                         bool exact = false) {
    if (updatingReferences()) {
        std::filesystem::create_directories(std::filesystem::path(referenceFile).parent_path());
        return savePng(shot, referenceFile) ? "" : "cannot write " + referenceFile;
    }
    auto reference = loadPng(referenceFile);
    if (!reference) return "no reference " + referenceFile + " (QUORVANE_UPDATE_REFERENCE=1 writes it)";
    if (reference->width != shot.width || reference->height != shot.height) {
        return "the picture is " + std::to_string(shot.width) + "x" + std::to_string(shot.height) +
               ", the reference " + std::to_string(reference->width) + "x" + std::to_string(reference->height);
    }
    const int tolerance = exact ? 0 : 8;
    std::size_t differing = 0, first = 0;
    for (std::size_t i = 0; i < shot.pixels.size(); ++i) {
        for (int shift : {0, 8, 16}) {
            const int a = int((shot.pixels[i] >> shift) & 0xFF), b = int((reference->pixels[i] >> shift) & 0xFF);
            if (std::abs(a - b) > tolerance) {
                if (differing++ == 0) first = i;
                break;
            }
        }
    }
    if (differing <= (exact ? 0 : shot.pixels.size() / 1000)) return "";
    const std::size_t width = static_cast<std::size_t>(shot.width);
    return std::to_string(differing) + " pixels differ from " + referenceFile + ", the first at (" +
           std::to_string(first % width) + ", " + std::to_string(first / width) + ")";
}

}  // namespace qv::testing
