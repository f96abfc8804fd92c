#include "flow/handlers/NonARGameFlowHandler.h"

#include "flow/GameManager.h"
#include "levels/LevelController.h"

void NonARGameFlowHandler::OnHologramFlowStarted() { OnPrepareForHologramFlowCompleted(); }

std::shared_ptr<VX::Level::Data::LevelData> NonARGameFlowHandler::HologramLevel() const {
    return LevelController::Current()->Data()->GetLevelData(1);
}
