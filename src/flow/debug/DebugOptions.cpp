/*
 * Registers a handful of actions with the debug console, each of which looks up what it needs when
 * it is run rather than when it is added. Those on progress write the saved record first and then
 * load the title screen, so that what is shown matches what was stored.
 */
#include "flow/debug/DebugOptions.h"

#include "flow/GameManager.h"
#include "flow/debug/DebugConsole.h"
#include "flow/loading/SceneLoader.h"
#include "flow/loading/SceneNames.h"
#include "foundation/data/GameCompletionTracker.h"
#include "foundation/data/RuntimeDataManager.h"
#include "foundation/utilities/FPSCounterOverlay.h"
#include "levels/LevelController.h"

namespace {

void DecideLevel(bool humanPlayerWon) {
    // Outside a level there is no current controller, and the option does nothing.
    if (LevelController* level = LevelController::Current()) level->DecideLevel(humanPlayerWon);
}

// Every screen that shows the progress reads it afresh.
void ReloadTitleScreen() { SceneLoader::LoadScene(SceneNames::TitleScreen); }

void UnlockAllLevels() {
    // A manager of its own supplies the number of levels, so this works in scenes that have none
    // loaded.
    VX::Level::Data::LevelDataManager levels;
    levels.Initialize();
    RuntimeDataManager::SetARTutorialCompleted();
    RuntimeDataManager::SetNonARTutorialCompleted();
    // The count is saved as the level completed, so with 30 levels the record says 30.
    RuntimeDataManager::SaveLevelCompleted(levels.CountLevels());
    ReloadTitleScreen();
}

void ResetProgress() {
    RuntimeDataManager::ResetPlayerProgress();
    // The scene's copy of the record would otherwise be written back with a win before the title screen is back.
    if (GameManager* manager = GameManager::Instance()) manager->GameCompletionTracker()->Initialize();
    ReloadTitleScreen();
}

}  // namespace

void AddGeneralDebugOptions() {
    DebugConsole::AddOption("Level", "Win Level", [] { DecideLevel(true); });
    DebugConsole::AddOption("Level", "Lose Level", [] { DecideLevel(false); });
    DebugConsole::AddOption("Progress", "Unlock All Levels", UnlockAllLevels);
    DebugConsole::AddOption("Progress", "Reset Progress", ResetProgress);
    DebugConsole::AddOption("Display", "Frame Counter",
                            [] { FPSCounterOverlay::SetVisible(!FPSCounterOverlay::IsVisible()); });
}
