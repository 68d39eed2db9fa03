// The work-rest planner as a whole: the plan of the foundry example (pouring,
// rest in the canteen) for a 480-minute shift in 60-minute cycles, every
// engine run of the search included (plan situation, work-sequence file,
// zelcalc, results and minute series read back), for the non-acclimatised
// worker and for both. Goal: under 300 ms, so that the answer appears at
// once. zelcalc must stand beside this program.
#include <benchmark/benchmark.h>

#include <string>

#include "model/situationFiles.h"
#include "runs/planner.h"
#include "scratchFolder.h"

namespace {

void BM_PlanOf480MinutesIn60MinuteCycles(benchmark::State& state) {
    rig::ScratchFolder folder("zelplan");
    const std::string example = std::string(ZEL_BUILD_EXAMPLES) + "/FOUNDRY.SUR";
    const Situation foundry = situationFromText(rig::readFile(example), example, Situation{});
    PlanRequest r;
    r.workSequence = 1;
    r.restSequence = 2;
    r.protect = state.range(0) == 2 ? Protect::Both : Protect::NonAcclimatised;
    int runs = 0;
    for (auto _ : state) {
        const Plan plan = planWorkRest(foundry, r, {});
        runs = plan.engineRuns;
        benchmark::DoNotOptimize(plan.workMinutes);
    }
    state.counters["engine runs"] = runs;
}
BENCHMARK(BM_PlanOf480MinutesIn60MinuteCycles)
    ->ArgName("workers")
    ->Arg(1)
    ->Arg(2)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
