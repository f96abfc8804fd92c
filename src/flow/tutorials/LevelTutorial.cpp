/*
 * Wraps a battle step so that completing and stopping go through the same clean-up in End. Derived
 * steps supply Begin and Release, and call Complete when their goal is met.
 */
#include "flow/tutorials/LevelTutorial.h"

#include "battle/planets/PlanetController.h"
#include "battle/players/PlayerController.h"
#include "battle/players/PlayerHuman.h"
#include "flow/GameManager.h"
#include "levels/LevelController.h"
#include "ui/panels/UIPanelInGame.h"

UIPanelInGame* LevelTutorial::InGamePanel() { return GameManager::Instance()->GetPanel<UIPanelInGame>(); }

PlayerHuman* LevelTutorial::Human() { return LevelController::Current()->PlayerController()->GetPlayerHuman(); }

const PlanetData* LevelTutorial::PlanetWithId(int id) {
    return LevelController::Current()->PlanetController()->Data()->GetPlanetData(id);
}

void LevelTutorial::TogglePlanetSelection(bool enable) { Human()->PlanetSelector()->TogglePlanetSelection(enable); }

void LevelTutorial::BeginTutorial() {
    isActive = true;
    Begin();
}

void LevelTutorial::StopTutorial() {
    // Lets the controller stop all its steps without knowing which one is running.
    if (!isActive) return;

    End();
    // Needed when a step is cut short while selection is off. Complete leaves selection as Release
    // left it.
    TogglePlanetSelection(true);
}

void LevelTutorial::Complete() {
    // Comes before the event, whose handler may begin the next step at once.
    End();
    OnTutorialComplete(this);
}

void LevelTutorial::End() {
    isActive = false;
    Release();
    DestroyHints();
}
