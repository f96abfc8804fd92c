/*
 * Owns the controllers of one battle and takes them through load, play, decision and unload. A
 * load checks and copies the level, unloads the previous one, builds the controllers and starts
 * creating planets; the planets' events then create the players and start play. A victory, natural
 * or forced, stops play and completes the level, after the end sequence if the human won and there
 * is one. The flags are set before the matching events, so handlers can query the state, and the
 * controllers are used without null tests only while a level is loaded.
 */
#include "levels/LevelController.h"

#include <algorithm>
#include <ranges>

#include "battle/groups/SpaceshipGroup.h"
#include "battle/groups/SpaceshipGroupController.h"
#include "battle/movement/LevelObstacleManager.h"
#include "battle/planets/PlanetController.h"
#include "battle/planets/PlanetDataExtensions.h"
#include "battle/players/HumanPlayerName.h"
#include "battle/players/PlayerColor.h"
#include "battle/players/PlayerController.h"
#include "battle/reinforcements/ReinforcementManager.h"
#include "battle/victory/VictoryEvaluator.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "flow/GameManager.h"
#include "flow/hologram/HologramLevelController.h"
#include "foundation/data/GameConfig.h"
#include "foundation/effects/FXAndSFXManager.h"
#include "framework/adapters/VXAnalytics.h"
#include "framework/base/ZQDebugLog.h"
#include "levels/data/LevelCheck.h"
#include "levels/data/LevelData.h"
#include "levels/decorations/DecorationController.h"
#include "levels/finale/EndSequence.h"
#include "levels/generator/LevelCreatorConfigurationController.h"
#include "levels/generator/LevelDataCreator.h"
#include "levels/lines/MovementLineManager.h"
#include "ui/dialogs/DialogController.h"

using VX::Level::Data::LevelCheck;
using VX::Level::Data::LevelDataExtensions;
using VX::Level::Data::Creator::LevelDataCreator;
using VX::Level::Data::Creator::Configuration::LevelCreatorConfigurationController;

namespace {

// Dispose runs while the pointer is still set, so code called during the teardown can still reach
// the controller through its getter.
template <class Controller>
void DisposeAndDrop(std::unique_ptr<Controller>& controller) {
    controller->Dispose();
    controller = nullptr;
}

bool IsQuickBattle() { return GameConfigExtensions::IsQuickBattle(GameConfig::SelectedGameMode()); }
HologramLevelController* Hologram() { return GameManager::Instance()->HologramLevelController(); }
MovementLineManager* MovementLines() { return GameManager::Instance()->MovementLineManager(); }

// Neutral planets and the human's own do not trigger the dialog, nor does an id for which no
// planet was found.
void TryStartSpaceshipDialog(const PlanetData* target) {
    using namespace VX::Dialog;
    if (target && PlanetDataExtensions::HasOwner(target) && !PlanetDataExtensions::HasHumanOwner(target))
        DialogController::Instance()->TryStartSpaceshipDialog(
            Events::DialogSpaceshipEvents::PlayerSpaceshipsSentToEnemyPlanet);
}

}  // namespace

LevelController* LevelController::Current() {
    const GameManager* manager = GameManager::Instance();
    return manager ? manager->LevelController() : nullptr;
}

// Defined here, where the controllers' types are complete; the header only declares them, and
// unique_ptr needs the full type to delete.
LevelController::LevelController() = default;
LevelController::~LevelController() = default;

int LevelController::LevelIndex() const {
    return levelData ? levelData->LevelIndex() : VX::Level::Data::LevelData::GeneratedLevelIndex;
}

// The evaluator exists from load to unload, so outside that span the answer is false.
bool LevelController::HasHumanPlayerWon() const { return victoryEvaluator && victoryEvaluator->HasHumanPlayerWon(); }

void LevelController::LoadLevel(int index) {
    // The local pointer keeps the record alive until the call below has copied it.
    if (const auto level = data.GetLevelData(index)) {
        LoadLevel(level.get());
    } else {
        Log::Error("There is no level {} to load: the campaign has levels 1 to {}, from the files in '{}'", index,
                   data.CountLevels(), VX::Level::Data::LevelDataManager::LevelsFolder);
    }
}

void LevelController::LoadLevelGenerated(bool isReloading) {
    // A reload replays the same attempt, so it is not counted again.
    if (IsQuickBattle() && !isReloading) LevelCreatorConfigurationController::RegisterAttempt();
    LoadLevel(LevelDataCreator::LevelData().get());
}

void LevelController::LoadLevel(const VX::Level::Data::LevelData* level) {
    // Checked before anything is touched: a refused level leaves the current one running and still
    // reloadable.
    if (const std::string mistake = LevelCheck::FindMistake(level); !mistake.empty()) {
        Log::Error("Level {} cannot be played: {}", level->LevelIndex(), mistake);
        return;
    }
    // Kept apart from the record that is played, so that changes made in battle do not reach the
    // next reload.
    untouchedLevelData = LevelDataExtensions::Copy(level);
    ReloadLevel();
}

void LevelController::ReloadLevel() {
    // Nothing has been loaded successfully yet, so there is nothing to reload.
    if (!untouchedLevelData) return;

    UnloadLevel();
    // Replaced only after the unload, so the old controllers are disposed while their own record
    // still exists.
    levelData = LevelDataExtensions::Copy(untouchedLevelData.get());
    ProceedLoadingLevel();
}

// Each controller finds the earlier ones through Current(), and subscribes to the planets' records ahead of the later.
void LevelController::ProceedLoadingLevel() {
    // Handlers of OnLevelLoading see a loaded level whose controllers are still null, and the
    // completed flag of the level before.
    isLevelLoaded = true;
    OnLevelLoading();
    isLevelCompleted = false;

    // The handlers are added before Initialize and long before CreatePlanets, so no planet event
    // is missed.
    planetController = std::make_unique<::PlanetController>();
    planetController->OnPlanetCreated.Add(
        this, [](const PlanetData* planet) { Hologram()->HideHologramPlanetById(planet->Id()); });
    planetController->OnAllPlanetsCreationAlmostDone.Add(
        this, &LevelController::PlanetController_OnAllPlanetsCreationAlmostDone);
    planetController->OnAllPlanetsCreated.Add(this, &LevelController::PlanetController_OnAllPlanetsCreated);
    planetController->Initialize(levelData->PlanetsData());

    decorationController = std::make_unique<::DecorationController>();
    decorationController->Initialize(levelData->DecorationData());

    reinforcementManager = std::make_unique<::ReinforcementManager>();
    reinforcementManager->Initialize(levelData->ReinforcementSpawnPointsData());

    obstacleManager = std::make_unique<LevelObstacleManager>();
    obstacleManager->Initialize();

    spaceshipGroupController = std::make_unique<::SpaceshipGroupController>();
    spaceshipGroupController->Initialize();

    playerController = std::make_unique<::PlayerController>();
    playerController->Initialize();

    victoryEvaluator = std::make_unique<VictoryEvaluator>();
    victoryEvaluator->Initialize(VictoryType::EnemyPlayersDefeated);
    victoryEvaluator->OnVictory.Add(this, &LevelController::VictoryEvaluator_OnVictory);

    // Without an end sequence the controller stays null, which the update, the victory handler and
    // the unload test for.
    if (LevelDataExtensions::HasEndSequence(levelData.get())) {
        endSequenceController = std::make_unique<EndSequenceController>();
        endSequenceController->Initialize(levelData->EndSequence());
        // The sequence begins only after a human victory, hence the fixed true.
        endSequenceController->OnSequenceCompleted.Add(this, [this] { CompleteLevel(true); });
    }

    // Last, because creating the planets raises events whose handlers use the decorations and the
    // player controller built above.
    planetController->CreatePlanets();
}

void LevelController::PlanetController_OnAllPlanetsCreationAlmostDone() {
    Hologram()->AnimateOutCurrentLevel();
    decorationController->AnimateIn();
}

void LevelController::PlanetController_OnAllPlanetsCreated() {
    // Players are created once all planets exist, and before OnLevelLoadComplete promises them to
    // its handlers.
    playerController->CreatePlayers();
    levelStartTime = Time::UnscaledNow();
    isLevelPlaying = true;
    OnLevelLoadComplete();
}

void LevelController::UnloadLevel() {
    // Makes a second unload harmless; the controllers would be null below.
    if (!isLevelLoaded) return;

    isLevelLoaded = false;
    isLevelPlaying = false;
    // Raised while the controllers still exist, so handlers can read the battle a last time.
    OnLevelUnloading();

    // Teardown runs in the reverse order of building, so a controller can still reach the earlier
    // ones it relies on. This one is optional and needs the test.
    if (endSequenceController) DisposeAndDrop(endSequenceController);
    victoryEvaluator = nullptr;
    DisposeAndDrop(playerController);
    DisposeAndDrop(spaceshipGroupController);
    DisposeAndDrop(obstacleManager);
    DisposeAndDrop(reinforcementManager);
    DisposeAndDrop(decorationController);
    DisposeAndDrop(planetController);
    GameManager::Instance()->FxAndSfxManager()->StopAllFXAndSFX();
    MovementLines()->HideLinesImmediately();
    // The level record is deliberately left in place: LevelIndex and LevelData still answer after
    // the unload.
    if (auto* dialogs = VX::Dialog::DialogController::Instance()) dialogs->ClearRegularDialogUsage();
}

void LevelController::ExecuteLevel() {
    if (!isLevelLoaded) return;

    spaceshipGroupController->Execute();
    planetController->Execute();
    playerController->Execute();
    decorationController->Execute();
    if (endSequenceController) endSequenceController->Execute();
}

void LevelController::LateExecuteLevel() {
    if (!isLevelLoaded) return;

    planetController->LateExecute();
    reinforcementManager->LateExecute();
}

void LevelController::MoveSpaceshipGroup(PlayerName playerName, int fromPlanetId, int toPlanetId) {
    spaceshipGroupController->MoveSpaceshipGroup(playerName, fromPlanetId, toPlanetId);
    const PlanetDataManager* planets = planetController->Data();
    MovementLines()->ShowLine(PlayerColor(playerName), planets->GetPlanetData(fromPlanetId),
                              planets->GetPlanetData(toPlanetId));
    // Other players' moves get a line too, but neither the event nor the dialog.
    if (playerName != HumanPlayerName()) return;

    OnHumanPlayerExecutedMove();
    TryStartSpaceshipDialog(planets->GetPlanetData(toPlanetId));
}

// The line starts at the group's own position, as there is no planet of departure. Unlike the
// other overload, this one raises no move event, even for the human's group.
void LevelController::MoveSpaceshipGroup(SpaceshipGroup* spaceshipGroup, int toPlanetId) {
    MovementLines()->ShowLine(PlayerColor(spaceshipGroup->Data()->OwnerName()),
                              spaceshipGroup->Object()->LocalPosition(),
                              planetController->Data()->GetPlanetData(toPlanetId));
    spaceshipGroupController->MoveSpaceshipGroup(spaceshipGroup->Data(), toPlanetId);
}

void LevelController::DecideLevel(bool humanPlayerWon) {
    // Ignored while planets are still being created and after the battle is decided, so an outcome
    // cannot be forced twice.
    if (isLevelPlaying) victoryEvaluator->ForceOutcome(humanPlayerWon);
}

void LevelController::VictoryEvaluator_OnVictory(bool humanPlayerWon) {
    // Cleared first, so a handler of the events below that calls DecideLevel has no effect.
    isLevelPlaying = false;
    // Seconds to minutes: a start at 100 and an end at 280 give 3.
    const float minutes = (Time::UnscaledNow() - levelStartTime) / 60;  // pauses included
    ZQ::Base::ZQDebugLog::Log<LevelController>(fmt::format("Level Completed in {} minutes", minutes));
    VXAnalytics::LogLevelPlayTimeEvent(minutes, LevelIndex(), humanPlayerWon);
    VXAnalytics::TryLogTutorialLevelCompleted(LevelIndex(), humanPlayerWon);
    OnLevelGameplayFinished();
    // Completion is put off until the sequence reports its end; a defeat, or a level without a
    // finale, completes at once.
    if (humanPlayerWon && endSequenceController) return endSequenceController->Begin();

    CompleteLevel(humanPlayerWon);
}

void LevelController::CompleteLevel(bool humanPlayerWon) {
    if (IsQuickBattle() && humanPlayerWon) LevelCreatorConfigurationController::RegisterVictory();
    // Set before the event, so its handlers already see IsLevelCompleted as true.
    isLevelCompleted = true;
    OnLevelComplete(humanPlayerWon);
}

std::vector<PlayerName> LevelControllerExtensions::GetPresentPlayerNames(const LevelController* controller) {
    std::vector<PlayerName> names = controller->PlanetController()->Data()->GetPlanetOwnerNames();
    const std::vector<PlayerName> spawnPointOwners = controller->ReinforcementManager()->GetSpawnPointOwnerNames();
    // Spawn point owners are added from last to first, and each name once, as the test also sees
    // those just added. Planet owners A and B with spawn owners C, B, D give A, B, D, C.
    for (const PlayerName owner : spawnPointOwners | std::views::reverse) {
        if (std::ranges::count(names, owner) == 0) names.push_back(owner);
    }
    return names;
}

int LevelControllerExtensions::CountMaxSpaceships(const LevelController* controller) {
    // The larger of the two figures, not their sum: 40 from planets and 25 from reinforcements
    // give 40. Needs a loaded level, as both controllers are used directly.
    return std::max(controller->PlanetController()->Data()->CountMaxPopulation(),
                    controller->ReinforcementManager()->CountMaxNumberOfUnitsForOneOwner());
}
