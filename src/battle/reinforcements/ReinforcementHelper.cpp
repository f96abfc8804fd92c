#include "battle/reinforcements/ReinforcementHelper.h"

#include "battle/reinforcements/ReinforcementManager.h"
#include "levels/LevelController.h"

bool ReinforcementHelper::CanShowPanelWhenRestartingLevel() {
    return CanShowPanelOnLevel(LevelController::Current()->LevelIndex());
}

bool ReinforcementHelper::CanShowPanelInGame() {
    const LevelController* level = LevelController::Current();
    if (!level->IsLevelLoaded()) return true;
    return !level->ReinforcementManager()->IsCoolingDown() && level->LevelIndex() != TutorialLevel;
}
