/*
 * Keeps the chosen game mode and XR mode together in one per-run value, which the static getters
 * and setters read and write directly.
 */
#include "foundation/data/GameConfig.h"

#include "engine/core/PerRun.h"

namespace {

struct Selection {
    GameMode gameMode = GameMode::None;
    XRMode xrMode = XRMode::NonAR;
};
PerRun<Selection> selection;

}  // namespace

GameMode GameConfig::SelectedGameMode() { return selection->gameMode; }
XRMode GameConfig::SelectedXRMode() { return selection->xrMode; }
void GameConfig::SetSelectedGameMode(GameMode gameMode) { selection->gameMode = gameMode; }
void GameConfig::SetSelectedXRMode(XRMode xrMode) { selection->xrMode = xrMode; }
