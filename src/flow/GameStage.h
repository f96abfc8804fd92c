#pragma once

#include <string_view>

#include "engine/core/Enum.h"

// Where the game scene is on its way from placing the world to leaving it. GameManager holds the one stage and moves it
// at each step of the flow; the moves that the flow makes are the only ones the table allows.
enum class GameStage {
    Placement,  // the curtain has lifted, and the world is being placed or the satellite flies in
    Hologram,   // the turning preview of a level, waiting for a tap
    Start,      // a start was accepted: the satellite dives, the level loads and the camera flies by
    Battle,     // the level is played
    Result,     // the level is decided; its end and its result panel, with time stopped
    Leaving,    // a fade covers the level, to restart it or to go back to the hologram
    Closing,    // the scene is being left for the title screen
};
ENUM_NAMES(GameStage, Placement, Hologram, Start, Battle, Result, Leaving, Closing)

class GameStageMachine {
public:
    static bool Allows(GameStage from, GameStage to);

    GameStage Current() const { return current; }
    bool Is(GameStage stage) const { return current == stage; }

    // Moves on; a move that the table refuses is logged as an error, with what asked for it, and made all the same,
    // since the scene has already gone there.
    void Enter(GameStage to, std::string_view cause);
    // For tools and tests, which jump to a battle from wherever the scene is.
    void Skip(GameStage to) { current = to; }

private:
    GameStage current = GameStage::Placement;
};
