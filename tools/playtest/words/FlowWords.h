#pragma once

#include "foundation/data/GameConfig.h"

class Arguments;
class Playtest;

// Loads the game scene anew, as the title screen would for that mode but without the curtain, and lets it start.
void OpenGameScene(Playtest& playtest, GameMode mode, XRMode view);

// In AR: scans, places the world, and does what the tutorial of the controls asks.
void PlaceWorldOnTable(Playtest& playtest);

// Takes an optional `ar`.
XRMode ReadView(Arguments& arguments);
