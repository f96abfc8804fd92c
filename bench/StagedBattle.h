#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "app/HeadlessGame.h"

// The real game in the midst of a battle that never ends: nine planets, four players, and a fight at five of the
// planets. Losses are made good between frames, so the number of ships stays as asked.
class StagedBattle {
public:
    StagedBattle(int ships, int asteroids, glm::ivec2 screen = {1280, 720});

    HeadlessGame& Game() { return game; }
    void MakeLossesGood();
    // Everything that groups, tasks and labels show. A frame that leaves it alone is a steady one.
    std::vector<int> Fingerprint() const;

private:
    HeadlessGame game;
    int shipsPerGroup;
};
