#include "flow/handlers/NonARGameFlowHandler.h"

#include "flow/GameManager.h"
#include "flow/hologram/HologramLevelController.h"
#include "levels/LevelController.h"

void NonARGameFlowHandler::OnHologramFlowStarted() {
    GameManager::Instance()->HologramLevelController()->ShowHologramLevelForNextLevel();
    OnPrepareForHologramFlowCompleted();
}

std::shared_ptr<VX::Level::Data::LevelData> NonARGameFlowHandler::HologramLevel() const {
    return LevelController::Current()->Data()->GetLevelData(
        GameManager::Instance()->HologramLevelController()->LoadLevelIndex());
}
