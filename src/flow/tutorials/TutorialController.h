#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Event.h"

class ITutorial;
class LevelTutorial;

// Runs the scene's two tutorials, step by step: the AR controls, once in a run of the game, and the first level,
// whenever it is played. It also measures how long a new player takes from the first hint to the end of that level.
class TutorialController final : public Tracked {
public:
    static constexpr int LevelIndex = 1;

    Event<> OnARControlsTutorialCompleted;

    // In this run; it is not stored.
    static bool IsARControlsTutorialCompleted();
    // Stored at the end of the first level.
    static bool IsARTutorialCompleted();
    static bool IsNonARTutorialCompleted();

    TutorialController();
    ~TutorialController() override;

    // Needs the level controller.
    void Initialize();

    // At most once in a scene.
    void StartARControlsTutorial();

    // While it is active, the tutorial decides when the player may select planets.
    bool IsGameplayTutorialActive() const { return isGameplayTutorialActive; }
    void StartGameplayTutorial();
    void StopGameplayTutorial();

private:
    void OnARTutorialComplete();
    void OnGameplayTutorialComplete();
    void LevelController_OnLevelGameplayFinished();
    void StartTimeMeasurement();
    void FinishTimeMeasurement();

    std::vector<std::unique_ptr<ITutorial>> arControlsTutorials;
    std::vector<std::unique_ptr<LevelTutorial>> gameplayTutorials;
    size_t currentARControlsTutorialIndex = 0;
    size_t currentGameplayTutorialIndex = 0;
    bool isGameplayTutorialActive = false;
    std::optional<float> tutorialStartTime;  // unscaled; it runs on through restarts of the level
};
