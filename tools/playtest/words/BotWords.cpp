// A player that plays beside the script.

#include <memory>

#include "battle/players/PlayerController.h"
#include "battle/players/PlayerHuman.h"
#include "engine/core/Time.h"
#include "levels/LevelController.h"
#include "playtest/Bot.h"
#include "playtest/Playtest.h"

namespace {

struct BotState {
    bool isOn = false;
    float secondsPerOrder = 1;
    long nextFrame = 0;
    float idleSeconds = 0;
    float homelessSeconds = 0;
    float stalledSeconds = 0;
};

// Null while the player may not give orders.
const PlayerPlanetSelector* Selector() {
    const LevelController* level = LevelController::Current();
    if (!level || !level->IsLevelPlaying() || Time::Scale() == 0) return nullptr;
    const PlayerPlanetSelector* selector = level->PlayerController()->GetPlayerHuman()->PlanetSelector();
    return selector->detectPlanetSelection ? selector : nullptr;
}

// A planet that is off the screen is passed over, as a player would have to.
void TryTap(Playtest& playtest, int planetId) {
    std::optional<Vec2> point;
    try {
        point = playtest.Locate("planet:" + std::to_string(planetId));
    } catch (const Failure&) {
        return;
    }
    playtest.Tap(*point);
}

void TakeTurn(Playtest& playtest, BotState& state) {
    if (!state.isOn || playtest.FramesPlayed() < state.nextFrame || !playtest.IsRunning() || !Selector()) return;
    state.nextFrame = playtest.FramesPlayed() + Playtest::FramesIn(state.secondsPerOrder);

    // What a missed tap left selected.
    if (Selector()->IsAnyPlanetSelected()) return TryTap(playtest, Selector()->SelectedPlanetId());

    const Bot bot(*LevelController::Current(), state.idleSeconds, state.homelessSeconds, state.stalledSeconds);
    const std::optional<Bot::Order> order = bot.Choose();
    state.idleSeconds += state.secondsPerOrder;
    state.homelessSeconds = bot.IsHomeless() ? state.homelessSeconds + state.secondsPerOrder : 0;
    state.stalledSeconds = bot.IsStalled() ? state.stalledSeconds + state.secondsPerOrder : 0;
    if (!order) return;
    state.idleSeconds = 0;
    TryTap(playtest, order->from);
    if (Selector() && Selector()->IsPlanetSelected(order->from)) TryTap(playtest, order->to);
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
