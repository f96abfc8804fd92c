// The figures of docs/performance.md. Only the frame itself is timed, on the wall clock.

#include <benchmark/benchmark.h>

#include <chrono>

#include "Allocations.h"
#include "StagedBattle.h"
#include "engine/content/Content.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSettings.h"
#include "foundation/settings/SettingsConnector.h"
#include "levels/generator/LevelCreatorConfigurationController.h"
#include "levels/generator/LevelCreatorConfigurationManager.h"
#include "levels/generator/LevelDataCreator.h"
#include "platform/desktop/Machine.h"

namespace {

constexpr int MostAsteroids = 450;

template <class Work>
void TimeIteration(benchmark::State& state, Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

// A whole frame without drawing. `allocs_per_frame` counts the steady frames: no group, task or label has changed in
// them or just before.
void BattleFrame(benchmark::State& state) {
    StagedBattle battle(static_cast<int>(state.range(0)), 0);
    double steadyFrames = 0;
    double steadyAllocations = 0;
    for (auto _ : state) {
        const std::vector<int> before = battle.Fingerprint();
        battle.MakeLossesGood();
        const bool wasSteady = battle.Fingerprint() == before;

        const std::size_t allocationsBefore = AllocationCount();
        TimeIteration(state, [&] { battle.Game().Step(); });
        const std::size_t allocations = AllocationCount() - allocationsBefore;

        if (!wasSteady || battle.Fingerprint() != before) continue;
        ++steadyFrames;
        steadyAllocations += static_cast<double>(allocations);
    }
    state.counters["steady_frames"] = steadyFrames;
    if (steadyFrames > 0) state.counters["allocs_per_frame"] = steadyAllocations / steadyFrames;
}

// A whole frame with its drawing at 1280x720, until the device has finished.
void Render(benchmark::State& state, RenderQuality quality, int asteroids) {
    constexpr int WarmUpFrames = 30;

    StagedBattle battle(static_cast<int>(state.range(0)), asteroids);
    Graphics* graphics = battle.Game().Graphics();
    if (!graphics) return state.SkipWithError("no OpenGL ES 3");
    RenderSettings::SetQuality(quality);

    const auto frame = [&] {
        battle.Game().Step();
        graphics->DrawOffscreen();
    };
    for (int i = 0; i < WarmUpFrames; ++i) frame();
    int drawCalls = 0;
    for (auto _ : state) {
        battle.MakeLossesGood();
        TimeIteration(state, frame);
        drawCalls = std::max(drawCalls, graphics->Statistics().drawCalls);
    }
    state.counters["draw_calls"] = drawCalls;
    const char* picture = std::getenv("VEXARION_BENCH_PICTURE");  // to see what was measured
    if (picture && !graphics->TakePicture().SavePng(picture)) state.SkipWithError("cannot write the picture");
}

void RenderFrame(benchmark::State& state) { Render(state, RenderQuality::Good, 0); }
void RenderFrameWithScenery(benchmark::State& state) { Render(state, RenderQuality::Good, MostAsteroids); }
void RenderFrameWithSceneryLow(benchmark::State& state) { Render(state, RenderQuality::Low, MostAsteroids); }

// At the hardest difficulty.
void GenerateBattle(benchmark::State& state) {
    using namespace VX::Level::Data::Creator;

    HeadlessGame game;
    game.options.firstScene = "Empty";
    game.Start();
    Content::LoadTemplate("templates/SettingsConnector.yaml").Instantiate();
    const int difficulties = SettingsConnector::Instance()->LevelCreatorConfigurationManager()->ConfigurationsCount();
    Configuration::LevelCreatorConfigurationController::ForceSetCurrentConfigurationIndex(difficulties - 1);

    for (auto _ : state) LevelDataCreator::CreateLevelData();
}

}  // namespace

BENCHMARK(BattleFrame)->Arg(800)->Arg(3200)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(RenderFrame)->Arg(800)->Arg(3200)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(RenderFrameWithScenery)->Arg(800)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(RenderFrameWithSceneryLow)->Arg(800)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(GenerateBattle)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    KeepHeapMemory();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
