// Stage 1's battle preload from the files of the content set, measured in real time: every
// sheet, map, object and buff picture read, decoded and cut into the frame cache, one file
// after another, as the loading screen waits for them. The cache starts empty each time.

#include <benchmark/benchmark.h>

#include "ContentGame.h"
#include "engine/conf/BitmapInfo.h"

namespace {

void BM_StageLoad(benchmark::State& state) {
    bench::ContentGame game;
    game.prepareStageOne();
    if (!game.ok()) {
        state.SkipWithError(game.error().c_str());
        return;
    }
    for (auto _ : state) {
        if (!game.preloadStageOne()) {
            state.SkipWithError("the preload did not finish");
            return;
        }
    }
    state.counters["sheets"] = static_cast<double>(BitmapInfo::resBdList.getLength());
    state.counters["maps"] = static_cast<double>(BitmapInfo::resBdSet.getLength());
}
BENCHMARK(BM_StageLoad)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(7)->ReportAggregatesOnly(true);

}  // namespace
