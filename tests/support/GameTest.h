#pragma once

#include <string>

#include "app/HeadlessGame.h"
#include "support/EngineTest.h"

// Runs the game with all its types registered and its settings in memory. It begins on the empty scene without the
// start-up hooks; to begin otherwise, set `game.conditions`, `game.Store()` or `game.options` and start again.
class GameTest : public RunningTest {
protected:
    GameTest() { Start(); }

    // Each ends the run that is under way. The stored settings, the device's data and `game.record` carry over.
    void Start(std::string scene = "Empty");
    void StartWithHooks(std::string scene = "Empty");
    void Restart() { game.Start(); }

    void StepFrame(float seconds) override { game.Step(seconds); }

    HeadlessGame game;
};
