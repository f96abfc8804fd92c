// The figures of docs/performance.md. Only the frame itself is timed, on the wall clock.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <ctime>

#include "Allocations.h"
#include "Clocks.h"
#include "Screens.h"
#include "StagedBattle.h"
#include "battle/info/PlanetInfo.h"
#include "engine/content/Content.h"
#include "engine/core/Random.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSettings.h"
#include "flow/GameManager.h"
#include "flow/camera/CameraController.h"
#include "flow/camera/OpeningView.h"
#include "foundation/data/GameConfig.h"
#include "foundation/settings/SettingsConnector.h"
#include "levels/LevelController.h"
#include "levels/data/LevelData.h"
#include "levels/generator/LevelCreatorConfigurationController.h"
#include "levels/generator/LevelCreatorConfigurationManager.h"
#include "levels/generator/LevelDataCreator.h"
#include "platform/desktop/Machine.h"

namespace {

constexpr int MostAsteroids = 450;

template <class Work>
double SecondsFor(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

template <class Work>
void TimeIteration(benchmark::State& state, Work work) {
    state.SetIterationTime(SecondsFor(work));
}

void StepAndDraw(HeadlessGame& game) {
    game.Step();
    game.Graphics()->DrawOffscreen();
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

// From nothing to the title's first picture. It runs first and once, while nothing is loaded.
void FirstTitleFrame(benchmark::State& state) {
    HeadlessGame game;
    game.options.checksContent = true;
    for (auto _ : state) {
        game.Start();
        if (!game.Graphics()) return state.SkipWithError("no OpenGL ES 3");
        StepAndDraw(game);
    }
}

// The slowest frame in the first minute of a run's first battle, when each effect and label is used for the first time.
// As in play, the warm-up has had the level's hologram to do its work. `peak_mb` is that of the process so far.
void SlowestFrameOfFirstBattle(benchmark::State& state) {
    constexpr int FourPlayersAndBigShip = 12;
    constexpr int FramesPerPicture = 10;

    HeadlessGame game;
    game.options.firstScene = "GameScene";
    game.Start();
    if (!game.Graphics()) return state.SkipWithError("no OpenGL ES 3");
    GameConfig::SetSelectedGameMode(GameMode::Campaign);
    game.Graphics()->StartWarmUp();
    do {
        StepAndDraw(game);
    } while (game.Graphics()->IsWarmingUp());

    GameManager::Instance()->SkipToBattle();
    LevelController& level = *LevelController::Current();
    level.LoadLevel(level.Data()->GetLevelData(FourPlayersAndBigShip).get());
    while (!level.IsLevelPlaying()) StepAndDraw(game);

    for (auto _ : state) {
        double slowest = 0;
        for (int frame = 0; frame < 60 * HeadlessGame::FramesPerSecond; ++frame) {
            slowest =
                std::max(slowest, SecondsFor([&] { frame % FramesPerPicture ? game.Step() : StepAndDraw(game); }));
        }
        state.SetIterationTime(slowest);
    }
    state.counters["peak_mb"] = PeakMegabytes();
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

// A whole frame with its drawing at 1280x720, until the device has finished. `cpu_ms` is the processor time of all
// threads a frame, and `main_cpu_ms` that of the thread which runs the game and calls the device.
void Render(benchmark::State& state, RenderQuality quality, int asteroids) {
    constexpr int WarmUpFrames = 30;

    StagedBattle battle(static_cast<int>(state.range(0)), asteroids);
    Graphics* graphics = battle.Game().Graphics();
    if (!graphics) return state.SkipWithError("no OpenGL ES 3");
    RenderSettings::SetQuality(quality);

    const auto frame = [&] { StepAndDraw(battle.Game()); };
    for (int i = 0; i < WarmUpFrames; ++i) frame();
    int drawCalls = 0;
    int triangles = 0;
    int meshVertices = 0;
    double processTime = 0;
    double mainThreadTime = 0;
    for (auto _ : state) {
        battle.MakeLossesGood();
        const double processBefore = Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
        const double mainThreadBefore = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
        TimeIteration(state, frame);
        processTime += Milliseconds(CLOCK_PROCESS_CPUTIME_ID) - processBefore;
        mainThreadTime += Milliseconds(CLOCK_THREAD_CPUTIME_ID) - mainThreadBefore;
        drawCalls = std::max(drawCalls, graphics->Statistics().drawCalls);
        triangles = std::max(triangles, graphics->Statistics().triangles);
        meshVertices = std::max(meshVertices, graphics->Statistics().meshVertices);
    }
    const double frames = std::max<double>(static_cast<double>(state.iterations()), 1);
    state.counters["cpu_ms"] = processTime / frames;
    state.counters["main_cpu_ms"] = mainThreadTime / frames;
    state.counters["draw_calls"] = drawCalls;
    state.counters["triangles"] = triangles;
    state.counters["mesh_vertices"] = meshVertices;
    const char* picture = std::getenv("VEXARION_BENCH_PICTURE");  // to see what was measured
    if (picture && !graphics->TakePicture().SavePng(picture)) state.SkipWithError("cannot write the picture");
}

void RenderFrame(benchmark::State& state) { Render(state, RenderQuality::Good, 0); }
void RenderFrameWithScenery(benchmark::State& state) { Render(state, RenderQuality::Good, MostAsteroids); }
void RenderFrameWithSceneryLow(benchmark::State& state) { Render(state, RenderQuality::Low, MostAsteroids); }

// Starts a game with no scene but the settings, which is all that the battle generator needs, and returns how many
// difficulties it has.
int StartForGenerator(HeadlessGame& game) {
    game.options.firstScene = "Empty";
    game.Start();
    Content::LoadTemplate("templates/SettingsConnector.yaml").Instantiate();
    return SettingsConnector::Instance()->LevelCreatorConfigurationManager()->ConfigurationsCount();
}

// At the hardest difficulty.
void GenerateBattle(benchmark::State& state) {
    using namespace VX::Level::Data::Creator;

    HeadlessGame game;
    const int difficulties = StartForGenerator(game);
    Configuration::LevelCreatorConfigurationController::ForceSetCurrentConfigurationIndex(difficulties - 1);

    for (auto _ : state) LevelDataCreator::CreateLevelData();
}

// How generated battles open, at each difficulty in turn on seeds from 7000: the time to choose the view, and the share
// of battles that open turned beyond a yaw of -30 to 30, steeper than a pitch of 30, or backed away beyond the
// asked-for offset, whose labels have grown, at some planet, on a 16:9 screen as the battle opens, and that no view
// opens clear.
void FrameGeneratedBattle(benchmark::State& state) {
    using namespace VX::Level::Data;
    using namespace VX::Level::Data::Creator;

    HeadlessGame game;
    const int difficulties = StartForGenerator(game);
    const auto display = Content::LoadTemplate<PlanetInfo>("templates/planets/PlanetInfo.yaml");
    CameraController* rig = Content::LoadTemplate<CameraController>("templates/OrbitCamera.yaml").Instantiate();
    rig->Initialize();
    const float fieldOfView = rig->DefaultFieldOfView();

    int battles = 0;
    int turned = 0;
    int steeper = 0;
    int backed = 0;
    int grown = 0;
    int unclear = 0;
    int opensUnclear = 0;
    int soonUnclear = 0;
    for (auto _ : state) {
        Configuration::LevelCreatorConfigurationController::ForceSetCurrentConfigurationIndex(battles % difficulties);
        Random::Seed(static_cast<uint64_t>(state.range(0) + battles / difficulties));
        LevelDataCreator::CreateLevelData();
        const auto level = LevelDataCreator::LevelData();
        const Vec3 center = LevelDataExtensions::GetCenterPosition(level.get());
        const float radius = LevelDataExtensions::GetFurthestPlanetDistanceFromPosition(level.get(), center);
        const std::vector<OpeningView::Disc> discs = OpeningView::DiscsOf(*level, display);
        LevelCameraData view;
        TimeIteration(state,
                      [&] { view = OpeningView::Choose(discs, center, radius, level->CameraData(), fieldOfView); });

        ++battles;
        turned += std::abs(view.RotationHorizontal()) > MostCameraYaw;
        steeper += view.RotationVertical() > MaxCameraPitch;
        backed += view.RadiusOffset() > level->CameraData().RadiusOffset();
        unclear += OpeningView::FaultsOf(discs, center, radius, view, fieldOfView) > 0;
        const float clearTurn = OpeningView::ClearTurnOf(discs, center, radius, view, fieldOfView);
        opensUnclear += clearTurn < 0;
        soonUnclear += clearTurn < 10;
        // Where the orbit camera opens, and how many pixels of a 720-line screen a world unit covers at each planet.
        const Quat turn = Math::Euler(view.RotationVertical(), view.RotationHorizontal(), 0);
        const Vec3 eye = center + turn * Vec3(0, 0, -(radius + view.RadiusOffset() / 2));
        const float halfHeight = std::tan(Math::Radians(fieldOfView) / 2);
        grown += std::ranges::any_of(discs, [&](const OpeningView::Disc& disc) {
            const float depth = glm::dot(disc.center - eye, turn * Vec3(0, 0, 1));
            return 360 / (depth * halfHeight) < disc.legiblePixelsPerUnit;
        });
    }
    const auto share = [&](int count) { return static_cast<double>(count) / std::max(battles, 1); };
    state.counters["turned"] = share(turned);
    state.counters["steeper"] = share(steeper);
    state.counters["backed_away"] = share(backed);
    state.counters["labels_grown"] = share(grown);
    state.counters["unclear"] = share(unclear);
    // Views that are not clear even as they open, and those that are not clear at some turn of the hologram's first 10
    // degrees.
    state.counters["opens_unclear"] = share(opensUnclear);
    state.counters["unclear_by_10"] = share(soonUnclear);
}

// A start on the empty scene, with the check of all content (1) and without it (0). The files are in the system's
// cache.
void ContentCheck(benchmark::State& state) {
    HeadlessGame game;
    game.options.firstScene = "Empty";
    game.options.checksContent = state.range(0) != 0;
    for (auto _ : state) game.Start();
}

}  // namespace

BENCHMARK(FirstTitleFrame)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SlowestFrameOfFirstBattle)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BattleFrame)->Arg(800)->Arg(3200)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(RenderFrame)->Arg(800)->Arg(3200)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(RenderFrameWithScenery)->Arg(800)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(RenderFrameWithSceneryLow)->Arg(800)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(GenerateBattle)->Unit(benchmark::kMillisecond);
// The battles from seed 7000 on were looked at while the framing was worked on; the 10000 from seed 40000 on were not.
BENCHMARK(FrameGeneratedBattle)->Arg(7000)->Iterations(1000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(FrameGeneratedBattle)->Arg(40000)->Iterations(10000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ContentCheck)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    KeepHeapMemory();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RegisterScreenFrames();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
