/*
 * Sets the options of `game` and restarts it; starting with hooks keeps the engine options that
 * are already set.
 */
#include "support/GameTest.h"

#include <utility>

void GameTest::Start(std::string scene) {
    game.options.engine = {.contentFolders = ContentFolders(), .seed = 1};
    game.options.firstScene = std::move(scene);
    game.options.runsStartupHooks = false;
    Restart();
}

void GameTest::StartWithHooks(std::string scene) {
    game.options.firstScene = std::move(scene);
    game.options.runsStartupHooks = true;
    Restart();
}
