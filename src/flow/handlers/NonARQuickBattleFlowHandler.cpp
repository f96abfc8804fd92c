/*
 * Generates a level before the base flow initializes, then shows that same level as the hologram
 * and reports preparation complete. Generation comes first so that HologramLevel already has the
 * new level when the base flow asks for it.
 */
#include "flow/handlers/NonARQuickBattleFlowHandler.h"

#include "flow/GameManager.h"
#include "flow/hologram/HologramLevelController.h"
#include "levels/generator/LevelDataCreator.h"

using VX::Level::Data::Creator::LevelDataCreator;

void NonARQuickBattleFlowHandler::Initialize(ARHitIndicator* arPlaneIndicator) {
    LevelDataCreator::CreateLevelData();
    NonARFlowHandler::Initialize(arPlaneIndicator);
}

void NonARQuickBattleFlowHandler::OnHologramFlowStarted() {
    GameManager::Instance()->HologramLevelController()->ShowHologramLevelGenerated();
    OnPrepareForHologramFlowCompleted();
}

std::shared_ptr<VX::Level::Data::LevelData> NonARQuickBattleFlowHandler::HologramLevel() const {
    return LevelDataCreator::LevelData();
}
