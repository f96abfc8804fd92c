/*
 * Opens the campaign's hologram stage by having the level panel select the latest level before
 * preparation is reported complete. HologramLevel looks its record up by the hologram controller's
 * current index.
 */
#include "flow/handlers/NonARGameFlowHandler.h"

#include "flow/GameManager.h"
#include "flow/hologram/HologramLevelController.h"
#include "levels/LevelController.h"
#include "ui/panels/UIPanelLevelSelection.h"

void NonARGameFlowHandler::OnHologramFlowStarted() {
    GameManager::Instance()->GetPanel<UIPanelLevelSelection>()->ForceSelectLatestLevel();
    OnPrepareForHologramFlowCompleted();
}

std::shared_ptr<VX::Level::Data::LevelData> NonARGameFlowHandler::HologramLevel() const {
    return LevelController::Current()->Data()->GetLevelData(
        GameManager::Instance()->HologramLevelController()->LoadLevelIndex());
}
