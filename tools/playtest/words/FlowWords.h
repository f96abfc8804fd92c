#pragma once

#include "foundation/data/GameConfig.h"

class Playtest;

// Loads the game scene anew, as the title screen would for that mode but without the curtain, and lets it start.
void OpenGameScene(Playtest& playtest, GameMode mode);
