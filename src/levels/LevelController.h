#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/settings/PlayerName.h"
#include "levels/data/LevelDataManager.h"

class DecorationController;
class EndSequenceController;
class LevelObstacleManager;
class PlanetController;
class PlayerController;
class ReinforcementManager;
class SpaceshipGroup;
class SpaceshipGroupController;
class VictoryEvaluator;

// Builds, runs, completes and unloads one level at a time. The game flow decides when; the controllers made here,
// which exist from the load to the unload and are null otherwise, play the battle.
class LevelController final : public Tracked {
public:
    Event<> OnLevelLoading;
    Event<> OnLevelLoadComplete;  // every planet is launched and the players exist
    Event<> OnHumanPlayerExecutedMove;
    Event<> OnLevelGameplayFinished;  // the battle is decided; its end sequence has not run yet
    Event<bool> OnLevelComplete;      // true when the human won
    Event<> OnLevelUnloading;

    // The game scene's controller: short for GameManager::Instance()->LevelController(). Null in other scenes.
    static LevelController* Current();

    LevelController();
    ~LevelController() override;

    void Initialize() { data.Initialize(); }

    // A level that cannot be played is refused with an error in the log, and nothing is loaded.
    void LoadLevel(int index);
    void LoadLevelGenerated(bool isReloading);  // the latest quick battle; its first load counts as an attempt
    void LoadLevel(const VX::Level::Data::LevelData* level);  // one from outside the catalogue; it is copied
    // Not for the level's own events: the battle that raises them is in the middle of a write.
    void UnloadLevel();
    void ReloadLevel();
    // For the debug console: ends the battle that is being played, if there is one.
    void DecideLevel(bool humanPlayerWon);

    void ExecuteLevel();
    void LateExecuteLevel();

    // Sends all of the player's ships at the first planet to the second.
    void MoveSpaceshipGroup(PlayerName playerName, int fromPlanetId, int toPlanetId);
    // Sends a group that orbits no planet, such as a reinforcement.
    void MoveSpaceshipGroup(SpaceshipGroup* spaceshipGroup, int toPlanetId);

    const VX::Level::Data::LevelDataManager* Data() const { return &data; }
    // These two outlast the unload. The index is -1 for a quick battle; the record is null before the first load.
    int LevelIndex() const;
    const VX::Level::Data::LevelData* LevelData() const { return levelData.get(); }

    bool IsLevelLoaded() const { return isLevelLoaded; }    // from the start of the load
    bool IsLevelPlaying() const { return isLevelPlaying; }  // from the end of the load until the battle is decided
    bool IsLevelCompleted() const { return isLevelCompleted; }
    bool HasHumanPlayerWon() const;

    ::PlanetController* PlanetController() const { return planetController.get(); }
    ::DecorationController* DecorationController() const { return decorationController.get(); }
    ::ReinforcementManager* ReinforcementManager() const { return reinforcementManager.get(); }
    LevelObstacleManager* ObstacleManager() const { return obstacleManager.get(); }
    ::SpaceshipGroupController* SpaceshipGroupController() const { return spaceshipGroupController.get(); }
    ::PlayerController* PlayerController() const { return playerController.get(); }

private:
    void ProceedLoadingLevel();
    void PlanetController_OnAllPlanetsCreationAlmostDone();
    void PlanetController_OnAllPlanetsCreated();
    void VictoryEvaluator_OnVictory(bool humanPlayerWon);
    void CompleteLevel(bool humanPlayerWon);

    VX::Level::Data::LevelDataManager data;
    std::shared_ptr<VX::Level::Data::LevelData> levelData;
    std::shared_ptr<const VX::Level::Data::LevelData> untouchedLevelData;  // what a reload starts from

    std::unique_ptr<::PlanetController> planetController;
    std::unique_ptr<::DecorationController> decorationController;
    std::unique_ptr<::ReinforcementManager> reinforcementManager;
    std::unique_ptr<LevelObstacleManager> obstacleManager;
    std::unique_ptr<::SpaceshipGroupController> spaceshipGroupController;
    std::unique_ptr<::PlayerController> playerController;
    std::unique_ptr<VictoryEvaluator> victoryEvaluator;
    std::unique_ptr<EndSequenceController> endSequenceController;  // only in a level that has a finale

    bool isLevelLoaded = false;
    bool isLevelPlaying = false;
    bool isLevelCompleted = false;
    float levelStartTime = 0;  // unscaled
};

class LevelControllerExtensions {
public:
    // The planets' owners, followed by the players that only have spawn points.
    static std::vector<PlayerName> GetPresentPlayerNames(const LevelController* controller);
    // How many ships one player is expected to have at most.
    static int CountMaxSpaceships(const LevelController* controller);
};
