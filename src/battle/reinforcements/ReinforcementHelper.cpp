/*
 * Combines a rule about the level with an advertisement being ready. On a restart, levels from 2
 * up qualify.
 */
#include "battle/reinforcements/ReinforcementHelper.h"

#include "battle/reinforcements/ReinforcementManager.h"
#include "flow/GameManager.h"
#include "flow/hologram/HologramLevelController.h"
#include "framework/ads/AdsController.h"
#include "levels/LevelController.h"

using ZQ::Ads::AdsController;

bool ReinforcementHelper::CanShowPanelWhenRestartingLevel() {
    return CanShowPanelOnLevel(LevelController::Current()->LevelIndex()) &&
           AdsController::Instance()->IsAdReadyToBeShown();
}

bool ReinforcementHelper::CanShowPanelInGame() {
    const LevelController* level = LevelController::Current();
    // The cooldown and the level's index count only once a level is loaded.
    if (level->IsLevelLoaded() &&
        (level->ReinforcementManager()->IsCoolingDown() || level->LevelIndex() == TutorialLevel)) {
        return false;
    }
    // Checked in either case, and the only guard against the tutorial while no level is loaded.
    if (GameManager::Instance()->HologramLevelController()->LoadLevelIndex() == TutorialLevel) return false;

    return AdsController::Instance()->IsAdReadyToBeShown();
}
