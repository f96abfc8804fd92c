#include "Screens.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <cstdlib>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <tuple>

#include "BareScene.h"
#include "Clocks.h"
#include "StagedBattle.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSettings.h"
#include "playtest/Playtest.h"
#include "playtest/Script.h"

namespace {

constexpr int WarmUpFrames = 4;
constexpr int FewShips = 800;
constexpr int ManyShips = 3200;

// Each of them as a player meets it, and the ships of the bare scene drawn beside it.
struct ScreenKind {
    const char* name;
    const char* script;  // for the playtest tool; none for the staged battles
    int ships;
};

constexpr ScreenKind Kinds[] = {
    {"Title", "open title\nwait 1\n", FewShips},
    {"Hologram", "store PlayerProgress 29\nopen campaign\nuntil /hologram/takesInput == true within 30\nwait 1\n",
     FewShips},
    {"Battle800", nullptr, FewShips},
    {"Battle3200", nullptr, ManyShips},
    // On the table, at the last level of the campaign.
    {"AR", "store PlayerProgress 30\nstore IsTutorialCompleted 1\nstart campaign 30 ar\nwait 3\n", FewShips},
};

constexpr glm::ivec2 Sizes[] = {{1280, 720}, {1920, 1080}};
constexpr int ShipCounts[] = {FewShips, ManyShips};

// Of the wall and of the processor in all of the process's threads, the software renderer's among them.
struct Clocks {
    double wall = 0;
    double processor = 0;

    static Clocks Now() {
        return {Milliseconds(CLOCK_MONOTONIC) / 1000, Milliseconds(CLOCK_PROCESS_CPUTIME_ID) / 1000};
    }
    Clocks operator-(const Clocks& earlier) const { return {wall - earlier.wall, processor - earlier.processor}; }
    Clocks& operator+=(const Clocks& more) {
        wall += more.wall;
        processor += more.processor;
        return *this;
    }
};

// One for each size and count of ships, made at first use and kept for the run: it takes a second to bake its
// pictures. Null without OpenGL ES 3.
BareScene* SharedBareScene(glm::ivec2 size, int ships) {
    static std::map<std::tuple<int, int, int>, std::unique_ptr<BareScene>> scenes;
    std::unique_ptr<BareScene>& scene = scenes[{size.x, size.y, ships}];
    if (!scene) scene = BareScene::Create(size, ships);
    return scene.get();
}

// The game on one screen, ready to play frames there.
class Screen {
public:
    Screen(const ScreenKind& kind, glm::ivec2 size) {
        if (!kind.script) {
            battle = std::make_unique<StagedBattle>(kind.ships, 0, size);
            return;
        }
        static const Vocabulary words;
        Playtest::Options options;
        options.game.screenWidth = size.x;
        options.game.screenHeight = size.y;
        options.game.checksContent = false;
        playtest = std::make_unique<Playtest>(words, options);
        std::istringstream script(kind.script);
        for (const ScriptLine& line : ReadScript(script, kind.name, words)) playtest->Play(line);
    }

    HeadlessGame& Game() { return battle ? battle->Game() : playtest->Game(); }

    void Frame() {
        if (battle) {
            battle->MakeLossesGood();
            battle->Game().Step();
        } else {
            playtest->Step();
        }
        Game().Graphics()->DrawOffscreen();
    }

private:
    std::unique_ptr<Playtest> playtest;
    std::unique_ptr<StagedBattle> battle;
};

// A frame of the screen at `Good` and then one of the bare scene, each until the device has finished. The time is the
// screen's on the wall; `cpu_ms` is its processor time in all threads, `bare_ms` and `bare_cpu_ms` the bare scene's,
// and `cpu_ratio` the one over the other.
void ScreenFrame(benchmark::State& state, const ScreenKind& kind, glm::ivec2 size) {
    Screen screen(kind, size);
    if (!screen.Game().Graphics()) return state.SkipWithError("no OpenGL ES 3");
    RenderSettings::SetQuality(RenderQuality::Good);
    BareScene* bare = SharedBareScene(size, kind.ships);
    if (!bare) return state.SkipWithError("no OpenGL ES 3 for the bare scene");

    // As the game does, it readies what the screens draw before the frames are counted.
    screen.Game().Graphics()->StartWarmUp();
    do {
        screen.Frame();
    } while (screen.Game().Graphics()->IsWarmingUp());
    for (int frame = 0; frame < WarmUpFrames; ++frame) {
        screen.Frame();
        bare->Frame();
    }
    Clocks game;
    Clocks floor;
    for (auto _ : state) {
        const Clocks start = Clocks::Now();
        screen.Frame();
        const Clocks between = Clocks::Now();
        bare->Frame();
        const Clocks end = Clocks::Now();
        state.SetIterationTime((between - start).wall);
        game += between - start;
        floor += end - between;
    }
    const auto perFrame = [&](double seconds) { return seconds * 1000 / static_cast<double>(state.iterations()); };
    state.counters["cpu_ms"] = perFrame(game.processor);
    state.counters["bare_ms"] = perFrame(floor.wall);
    state.counters["bare_cpu_ms"] = perFrame(floor.processor);
    state.counters["cpu_ratio"] = game.processor / floor.processor;
    const char* picture = std::getenv("VEXARION_BENCH_PICTURE");  // to see what was measured
    if (picture && !screen.Game().Graphics()->TakePicture().SavePng(picture))
        state.SkipWithError("cannot write the picture");
}

// The bare scene alone, with `cpu_ms` as above.
void BareFrame(benchmark::State& state, glm::ivec2 size, int ships) {
    BareScene* bare = SharedBareScene(size, ships);
    if (!bare) return state.SkipWithError("no OpenGL ES 3");
    for (int frame = 0; frame < WarmUpFrames; ++frame) bare->Frame();
    Clocks total;
    for (auto _ : state) {
        const Clocks start = Clocks::Now();
        bare->Frame();
        const Clocks end = Clocks::Now();
        state.SetIterationTime((end - start).wall);
        total += end - start;
    }
    state.counters["cpu_ms"] = total.processor * 1000 / static_cast<double>(state.iterations());
}

}  // namespace

void RegisterScreenFrames() {
    for (const glm::ivec2& size : Sizes) {
        for (const int ships : ShipCounts) {
            // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the library keeps what it registers
            benchmark::RegisterBenchmark(fmt::format("BareFrame/{}/{}x{}", ships, size.x, size.y).c_str(), BareFrame,
                                         size, ships)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
    }
    for (const ScreenKind& kind : Kinds) {
        for (const glm::ivec2& size : Sizes) {
            // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the library keeps what it registers
            benchmark::RegisterBenchmark(fmt::format("ScreenFrame/{}/{}x{}", kind.name, size.x, size.y).c_str(),
                                         ScreenFrame, kind, size)
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond);
        }
    }
}
