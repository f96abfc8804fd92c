// A player that plays beside the script.

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "battle/planets/PlanetController.h"
#include "battle/players/PlayerController.h"
#include "battle/players/PlayerHuman.h"
#include "engine/core/Time.h"
#include "levels/LevelController.h"
#include "playtest/Bot.h"
#include "playtest/Playtest.h"

namespace {

constexpr float CameraTurnShare = 0.15f;  // of the screen's width
constexpr float CameraTurnSeconds = 0.5f;
// The same order given this many times running has not been carried out: the planet tapped second was most likely
// behind another one, which took the tap.
constexpr int RepeatsBeforeTurning = 3;

struct BotState {
    bool isOn = false;
    float secondsPerOrder = 1;
    long nextFrame = 0;
    float idleSeconds = 0;
    float homelessSeconds = 0;
    float stalledSeconds = 0;
    std::optional<Bot::Order> lastOrder;
    int repeats = 0;  // of the last order, which a planet in front of the target can swallow
};

// Null while the player may not give orders.
const PlayerPlanetSelector* Selector() {
    const LevelController* level = LevelController::Current();
    if (!level || !level->IsLevelPlaying() || Time::Scale() == 0) return nullptr;
    const PlayerPlanetSelector* selector = level->PlayerController()->GetPlayerHuman()->PlanetSelector();
    return selector->detectPlanetSelection ? selector : nullptr;
}

std::optional<Vec2> Find(const Playtest& playtest, int planetId) {
    try {
        return playtest.Locate("planet:" + std::to_string(planetId));
    } catch (const Failure&) {
        return std::nullopt;
    }
}

// False for a planet that is covered or off the screen.
bool TryTap(Playtest& playtest, int planetId) {
    const std::optional<Vec2> point = Find(playtest, planetId);
    if (point) playtest.Tap(*point);
    return point.has_value();
}

// As a player would to see a planet that is hidden: a sideways drag across the open space farthest from the planets.
void TurnCamera(Playtest& playtest) {
    const Vec2 screen(playtest.Game().options.screenWidth, playtest.Game().options.screenHeight);
    std::vector<Vec2> planets;
    for (const auto& planet : LevelController::Current()->PlanetController()->Data()->PlanetsData()) {
        if (const std::optional<Vec2> point = Find(playtest, planet->Id())) planets.push_back(*point);
    }
    Vec2 from{0};
    float farthest = -1;
    for (const Vec2& corner : {Vec2(0.2f, 0.3f), Vec2(0.6f, 0.3f), Vec2(0.2f, 0.7f), Vec2(0.6f, 0.7f)}) {
        const Vec2 point = corner * screen;
        float nearest = glm::length(screen);
        for (const Vec2& planet : planets) nearest = std::min(nearest, glm::distance(point, planet));
        if (nearest > farthest) from = point, farthest = nearest;
    }
    playtest.Drag(from, {CameraTurnShare * screen.x, 0}, CameraTurnSeconds);
}

void TakeTurn(Playtest& playtest, BotState& state) {
    if (!state.isOn || playtest.FramesPlayed() < state.nextFrame || !playtest.IsRunning() || !Selector()) return;
    state.nextFrame = playtest.FramesPlayed() + Playtest::FramesIn(state.secondsPerOrder);

    // What a missed tap left selected.
    if (Selector()->IsAnyPlanetSelected()) {
        TryTap(playtest, Selector()->SelectedPlanetId());
        return;
    }

    const Bot bot(*LevelController::Current(), state.idleSeconds, state.homelessSeconds, state.stalledSeconds);
    const std::optional<Bot::Order> order = bot.Choose();
    state.idleSeconds += state.secondsPerOrder;
    state.homelessSeconds = bot.IsHomeless() ? state.homelessSeconds + state.secondsPerOrder : 0;
    state.stalledSeconds = bot.IsStalled() ? state.stalledSeconds + state.secondsPerOrder : 0;
    if (!order) return;
    state.idleSeconds = 0;
    const bool isRepeat = state.lastOrder && state.lastOrder->from == order->from && state.lastOrder->to == order->to;
    state.repeats = isRepeat ? state.repeats + 1 : 0;
    state.lastOrder = order;
    if (state.repeats >= RepeatsBeforeTurning) {
        state.repeats = 0;
        return TurnCamera(playtest);
    }
    if (!TryTap(playtest, order->from)) return TurnCamera(playtest);
    if (Selector() && Selector()->IsPlanetSelected(order->from) && !TryTap(playtest, order->to)) {
        TryTap(playtest, order->from);  // the selection is let go
        TurnCamera(playtest);
    }
}

}  // namespace

void AddBotWords(Vocabulary& words) {
    const auto state = std::make_shared<BotState>();
    words.commands["bot"] = {[state](Arguments& arguments) -> Vocabulary::Action {
        const bool isOn = arguments.OnOrOff();
        // A slower tempo, such as one order in three seconds, plays more as people do.
        const float secondsPerOrder = isOn && !arguments.IsEmpty() ? arguments.Seconds() : 1;
        if (secondsPerOrder <= 0) Arguments::Reject("more than 0 seconds", "0");
        return
            [state, isOn, secondsPerOrder](Playtest&) { *state = {.isOn = isOn, .secondsPerOrder = secondsPerOrder}; };
    }};
    words.beforeEachFrame.emplace_back([state](Playtest& playtest) { TakeTurn(playtest, *state); });
}
