// Random input, to find what no script thought of.

#include <fmt/core.h>
#include <algorithm>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "playtest/Playtest.h"

namespace {

// In a game for development F12 opens the debug console, whose options win and lose battles far sooner than the monkey
// would.
constexpr Key Keys[] = {Key::Escape, Key::Escape, Key::Space, Key::Space, Key::W,
                        Key::A,      Key::S,      Key::D,     Key::Enter, Key::F12};
constexpr glm::ivec2 Sizes[] = {{1280, 720}, {1920, 1080}, {1024, 768}, {2400, 1080}, {640, 360}, {720, 900}};

// It has a random stream of its own, so that it does not disturb the game's.
class Monkey {
public:
    explicit Monkey(Playtest& playtest)
        : playtest(playtest), random(playtest.Game().options.engine.seed << 32 ^ playtest.FramesPlayed()) {}

    // Leaves the game running, at the size it had, and with nothing held down.
    void Play(float seconds) {
        const glm::ivec2 size = Screen::Size();
        for (const long end = playtest.FramesPlayed() + Playtest::FramesIn(seconds); playtest.FramesPlayed() < end;) {
            Act();
            Pause();
            if (!playtest.IsRunning()) playtest.Start();
            CheckThatTheResultStopsTime();
        }
        playtest.Resize(size);
    }

private:
    // A battle's result stops time within a second; one that stands with time running lets the battle go on under it.
    // It stands only in the stage of the result, or under the curtain to the title screen.
    void CheckThatTheResultStopsTime() {
        if (playtest.Read("/panels/UIPanelVictoryDefeat") != Json("Showing")) return;
        if (playtest.Read("/timeScale") == Json(1)) throw Failure("the result panel stands with time running");
        const Json stage = playtest.Read("/stage").value_or(Json());
        if (stage != Json("Result") && stage != Json("Closing"))
            throw Failure("the result panel stands in the stage " + stage.dump());
    }

    void Act() {
        struct Habit {
            int percent;
            void (Monkey::*act)();
        };
        constexpr Habit Habits[] = {
            {55, &Monkey::TapTarget}, {8, &Monkey::TapAnywhere}, {6, &Monkey::TapWithTwoFingers},
            {10, &Monkey::Drag},      {5, &Monkey::Pinch},       {10, &Monkey::HoldKey},
            {3, &Monkey::Resize},     {3, &Monkey::LookAway},
        };
        int roll = random.Range(0, 100);
        for (const Habit& habit : Habits) {
            roll -= habit.percent;
            if (roll < 0) return (this->*habit.act)();
        }
    }

    // Often none at all: most faults hide in what is done before an animation has ended.
    void Pause() {
        if (IsHeads()) playtest.Wait(random.Range(0.0f, 0.8f));
    }

    void TapTarget() { playtest.Tap(AnyTarget()); }
    void TapAnywhere() { playtest.Tap(AnyPoint()); }

    void TapWithTwoFingers() {
        playtest.Press(AnyTarget());
        if (playtest.IsRunning()) TapTarget();
        playtest.Release();
    }

    void Drag() {
        const Vec2 from = IsHeads() ? AnyTarget() : AnyPoint();
        const Vec2 to = AnyPoint();
        playtest.Drag(from, to - from, AnyDuration());
    }

    void Pinch() {
        const float centimetres = random.Range(-6.0f, 6.0f);
        playtest.Pinch(centimetres, AnyDuration());
    }

    void HoldKey() {
        const Key key = AnyOf(Keys);
        playtest.SetKey(key, true);
        Pause();
        if (IsHeads() && playtest.IsRunning()) TapTarget();
        playtest.SetKey(key, false);
    }

    void Resize() { playtest.Resize(AnyOf(Sizes)); }

    void LookAway() {
        if (IsHeads()) playtest.Press(AnyTarget());
        playtest.SetFocus(false);
        Pause();
        playtest.SetFocus(true);
    }

    Vec2 AnyTarget() {
        std::vector<std::string> targets;
        for (const auto& [kind, target] : playtest.Words().targets) {
            for (const std::string& name : target.names()) targets.push_back(fmt::format("{}:{}", kind, name));
        }
        try {
            return targets.empty() ? AnyPoint() : playtest.Locate(AnyOf(targets));
        } catch (const Failure&) {
            return AnyPoint();  // that one is covered
        }
    }

    Vec2 AnyPoint() { return Vec2{random.Value(), random.Value()} * Screen::Size(); }
    float AnyDuration() { return random.Range(0.05f, 0.6f); }
    bool IsHeads() { return random.Range(0, 2) == 0; }

    template <class List>
    auto AnyOf(const List& list) -> decltype(list[0]) {
        return list[random.Range(0, static_cast<int>(std::size(list)))];
    }

    Playtest& playtest;
    RandomStream random;
};

// Taps its way back to the title screen from wherever the monkey has left the game.
void GoHome(Playtest& playtest) {
    constexpr int Patience = 180;  // in seconds; a finale has to be waited out
    // The first of these that is there is tapped. The hologram in AR has no menu; its back button leads to one.
    constexpr const char* WaysOut[] = {
        "CloseConsole", "ConsentAccept", "PermissionAllow",     "ReviewNeutral",
        "ErrorClose",   "ARClose",       "ReinforcementsClose", "DifficultyClose",
        "OfferNo",      "CutsceneClose", "CutsceneScreen",      "ReturnHome",
        "Home",         "Settings",      "LevelsBack",
    };

    for (int second = 0; second < Patience; ++second) {
        if (playtest.Read("/scene") == Json("TitleScreen")) return;

        const Json controls = playtest.Read("/controls").value_or(Json::array());
        const auto* const way = std::ranges::find_if(WaysOut, [&](const char* name) {
            return std::find(controls.begin(), controls.end(), name) != controls.end();
        });
        // With no control in sight, the world may be waiting to be placed.
        if (way == std::end(WaysOut)) {
            playtest.Tap(Vec2(Screen::Size()) / 2.0f);
        } else {
            playtest.Tap(std::string("ui:") + *way);
        }
        playtest.Wait(1);
    }
    throw Failure("the title screen cannot be reached");
}

}  // namespace

void AddMonkeyWords(Vocabulary& words) {
    words.commands["home"] = {[](Arguments&) -> Vocabulary::Action { return GoHome; }};
    words.commands["monkey"] = {[](Arguments& arguments) -> Vocabulary::Action {
        return [seconds = arguments.Seconds()](Playtest& playtest) { Monkey(playtest).Play(seconds); };
    }};
}
