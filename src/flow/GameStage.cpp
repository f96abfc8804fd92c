#include "flow/GameStage.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Log.h"

namespace {

struct Move {
    GameStage from, to;
};

using enum GameStage;

// Every way that the scene's flow goes. The title screen can be chosen from every stage, through the menu or the
// result's Home, and so Closing is not listed.
constexpr Move Moves[] = {
    {Placement, Hologram},  // the world is placed and the satellite has arrived
    {Hologram, Placement},  // AR: the back button takes the world up again
    {Hologram, Start},      // a tap on the hologram
    {Start, Battle},        // the level has loaded and the camera's fly-by has ended
    {Start, Result},        // a level decided before it was handed to the player
    {Battle, Result},       // the level is decided
    {Battle, Start},        // a restart from the menu
    {Battle, Leaving},      // the menu's level select, or the fade of a restart
    {Start, Leaving},       // the same, during a restart's fly-by
    {Result, Start},        // a quick battle's Try Again
    {Result, Leaving},      // Next Battle, a campaign's Try Again, or the fade of a quick battle's restart
    {Leaving, Start},       // the fade of a restart has covered the level
    {Leaving, Hologram},    // the satellite is back after the level was left
};

}  // namespace

bool GameStageMachine::Allows(GameStage from, GameStage to) {
    if (to == Closing) return from != Closing;
    return std::ranges::any_of(Moves, [&](const Move& move) { return move.from == from && move.to == to; });
}

void GameStageMachine::Enter(GameStage to, std::string_view cause) {
    if (!Allows(current, to))
        Log::Error("The game scene cannot go from stage {} to {} ({})", EnumName(current), EnumName(to), cause);
    current = to;
}
