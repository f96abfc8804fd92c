/*
 * Runs two lists of steps, one for the AR controls and one for the first level, and moves along a
 * list whenever a step reports completion. Initialize builds the level's list and has to run
 * before StartGameplayTutorial, while the AR list is built when it starts. Both starts share one
 * time measurement, which ends with the last step of the level.
 */
#include "flow/tutorials/TutorialController.h"

#include <utility>

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "flow/GameManager.h"
#include "flow/hologram/HologramLevelController.h"
#include "flow/tutorials/ARControlsTutorials.h"
#include "flow/tutorials/Tutorial_Gameplay.h"
#include "flow/tutorials/Tutorial_NonARControls.h"
#include "foundation/data/GameConfig.h"
#include "foundation/data/RuntimeDataManager.h"
#include "framework/adapters/VXAnalytics.h"
#include "framework/base/ZQDebugLog.h"
#include "levels/LevelController.h"

namespace {

// Kept outside the controller, so a new one in the same run still knows that the AR controls have
// been taught.
PerRun<bool> isARControlsTutorialCompleted;

bool IsAR() { return GameConfigExtensions::IsAR(GameConfig::SelectedXRMode()); }

void DebugLog(std::string_view message) { ZQ::Base::ZQDebugLog::Log<TutorialController>(message); }

}  // namespace

bool TutorialController::IsARControlsTutorialCompleted() { return *isARControlsTutorialCompleted; }
bool TutorialController::IsARTutorialCompleted() { return RuntimeDataManager::IsARTutorialCompleted(); }
bool TutorialController::IsNonARTutorialCompleted() { return RuntimeDataManager::IsNonARTutorialCompleted(); }

// Defined here because the header only declares the step types, and unique_ptr needs the complete
// type to delete a step.
TutorialController::TutorialController() = default;
TutorialController::~TutorialController() = default;

void TutorialController::Initialize() {
    // Whoever has won a level counts as taught in both modes.
    if (RuntimeDataManager::GetLastLevelCompleted() > 0) {
        RuntimeDataManager::SetARTutorialCompleted();
        RuntimeDataManager::SetNonARTutorialCompleted();
    }

    // The list is in playing order. Outside AR the camera controls come first; in AR the gameplay
    // step stands alone, since the AR controls have a list of their own.
    if (!IsAR()) gameplayTutorials.push_back(std::make_unique<Tutorial_NonARControls>());
    gameplayTutorials.push_back(std::make_unique<Tutorial_Gameplay>());
    for (const auto& step : gameplayTutorials) {
        step->OnTutorialComplete.Add(this, &TutorialController::OnGameplayTutorialComplete);
        step->Initialize();
    }

    LevelController* level = LevelController::Current();
    level->OnLevelGameplayFinished.Add(this, &TutorialController::LevelController_OnLevelGameplayFinished);
    // An unloading level also stops its step, so no hint or subscription outlasts the battle.
    level->OnLevelUnloading.Add(this, &TutorialController::StopGameplayTutorial);
}

// The AR controls

void TutorialController::StartARControlsTutorial() {
    StartTimeMeasurement();
    HologramLevelController* hologram = GameManager::Instance()->HologramLevelController();
    // Pinching stays off until the scaling step turns it on, so the world cannot be scaled during
    // the first two steps.
    hologram->TogglePinchDetection(false);
    hologram->TogglePlanetInputDetection(true);

    // A second call would add three more steps behind an index that is not reset.
    arControlsTutorials.push_back(std::make_unique<Tutorial_Placing>());
    arControlsTutorials.push_back(std::make_unique<Tutorial_Dragging>());
    arControlsTutorials.push_back(std::make_unique<Tutorial_Scaling>());
    for (const auto& step : arControlsTutorials) {
        step->Initialize();
        step->OnTutorialComplete.Add(this, &TutorialController::OnARTutorialComplete);
    }
    arControlsTutorials.front()->BeginTutorial();
}

void TutorialController::OnARTutorialComplete() {
    // The index is raised first and then compared: with three steps it goes to 1 and 2, which
    // begin the next step, and then to 3, which ends the tutorial.
    if (++currentARControlsTutorialIndex < arControlsTutorials.size())
        return arControlsTutorials[currentARControlsTutorialIndex]->BeginTutorial();

    *isARControlsTutorialCompleted = true;
    // Raised after the flag is set, so a listener that asks already gets the new answer.
    OnARControlsTutorialCompleted();
}

// The first level

void TutorialController::StartGameplayTutorial() {
    // Keeps a measurement that the AR controls have started, so the time then covers both
    // tutorials.
    StartTimeMeasurement();
    // A replay of the level begins with the first step again, wherever the last attempt stopped.
    currentGameplayTutorialIndex = 0;
    isGameplayTutorialActive = true;
    gameplayTutorials.front()->BeginTutorial();
}

void TutorialController::StopGameplayTutorial() {
    // The time measurement is left running, so a restart counts towards the same total.
    for (const auto& step : gameplayTutorials) step->StopTutorial();
    isGameplayTutorialActive = false;
}

void TutorialController::OnGameplayTutorialComplete() {
    if (++currentGameplayTutorialIndex < gameplayTutorials.size())
        return gameplayTutorials[currentGameplayTutorialIndex]->BeginTutorial();

    // Cleared once the last step is done. Between steps it stays set, so selection remains under
    // the tutorial's control.
    isGameplayTutorialActive = false;
    FinishTimeMeasurement();
    IsAR() ? RuntimeDataManager::SetARTutorialCompleted() : RuntimeDataManager::SetNonARTutorialCompleted();
}

// The last step completes with the battle. An earlier one has nothing left to teach on.
void TutorialController::LevelController_OnLevelGameplayFinished() {
    // Also runs when the last step has already completed; stopping is then harmless, as inactive
    // steps ignore it.
    if (!gameplayTutorials.back()->IsActive()) StopGameplayTutorial();
}

// The time taken

void TutorialController::StartTimeMeasurement() {
    // Tests whether a start is stored and not its value, so a start at time 0 counts too.
    if (tutorialStartTime) return DebugLog("Tutorial tracking already started.");
    // Only a player who has not finished the tutorial in the present mode is timed.
    if (IsAR() ? IsARTutorialCompleted() : IsNonARTutorialCompleted()) return DebugLog("Tutorial already completed.");

    DebugLog("Tutorial tracking started.");
    tutorialStartTime = Time::UnscaledNow();
}

void TutorialController::FinishTimeMeasurement() {
    if (!tutorialStartTime) return;

    // Takes the start and clears it in one go, so one measurement is logged once. A start at 12.5
    // and an end at 100 give 87.5 seconds.
    const float seconds = Time::UnscaledNow() - *std::exchange(tutorialStartTime, std::nullopt);
    DebugLog(fmt::format("Tutorial Completed In: {}", seconds));
    IsAR() ? VXAnalytics::LogARTutorialCompleted(seconds) : VXAnalytics::LogNonARTutorialCompleted(seconds);
}
