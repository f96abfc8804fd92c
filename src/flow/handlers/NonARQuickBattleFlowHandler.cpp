#include "flow/handlers/NonARQuickBattleFlowHandler.h"

#include "flow/GameManager.h"

void NonARQuickBattleFlowHandler::Initialize(ARHitIndicator* arPlaneIndicator) {
    NonARFlowHandler::Initialize(arPlaneIndicator);
}

void NonARQuickBattleFlowHandler::OnHologramFlowStarted() { OnPrepareForHologramFlowCompleted(); }

std::shared_ptr<VX::Level::Data::LevelData> NonARQuickBattleFlowHandler::HologramLevel() const { return nullptr; }
