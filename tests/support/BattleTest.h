#pragma once

#include <fmt/core.h>

#include <memory>
#include <string>
#include <string_view>

#include "battle/groups/SpaceshipGroup.h"
#include "battle/groups/SpaceshipGroupController.h"
#include "battle/groups/SpaceshipGroupDataManager.h"
#include "battle/planets/PlanetController.h"
#include "battle/planets/PlanetDataExtensions.h"
#include "battle/players/PlayerController.h"
#include "engine/content/Content.h"
#include "flow/GameManager.h"
#include "levels/LevelController.h"
#include "levels/data/Level.h"
#include "support/GameTest.h"

// Runs the game scene on levels that are written in the test, at the default pace of the planets' tasks and with
// passive opponents.
class BattleTest : public GameTest {
protected:
    static constexpr PlayerName Nobody = PlayerName::None;
    static constexpr PlayerName Human = PlayerName::Player_1;
    static constexpr PlayerName Enemy = PlayerName::Player_2;
    static constexpr PlayerName Third = PlayerName::Player_3;

    BattleTest() {
        WriteContent("settings/PlanetTasksSettings.yaml", "type: PlanetTasksSettings");
        WriteContent("settings/AISettings.yaml", R"(
type: OAISettings
playerBehaviours:
  - {playerName: Player_2, behaviour: &passive settings/ai/Passive.yaml}
  - {playerName: Player_3, behaviour: *passive}
  - {playerName: Player_4, behaviour: *passive}
)");
        StartBattle();
        Step();
    }

    // Starts the game scene anew and empties it, ready for a level to be loaded directly.
    void StartBattle() {
        Start("GameScene");
        Step(2);
        GameManager::Instance()->SkipToBattle();
    }

    // `yaml` is a level file without its type and index.
    std::shared_ptr<VX::Level::Data::LevelData> ReadLevel(std::string_view yaml) {
        const std::string path = fmt::format("Level{}.yaml", ++levelCount);
        WriteContent(path, fmt::format("type: Level\nindex: 100\n{}", yaml));
        return Content::Load<VX::Level::Data::Level>(path)->GetData();
    }
    void Load(std::string_view yaml) {
        GameManager::Instance()->SkipToBattle();
        Level().LoadLevel(ReadLevel(yaml).get());
    }
    // Loads the level and runs until its planets are launched.
    void Play(std::string_view yaml) {
        Load(yaml);
        ASSERT_LT(SecondsUntil([] { return Level().IsLevelPlaying(); }), 20);
    }

    // Infinite when it does not come true in time.
    template <class Condition>
    float SecondsUntil(Condition condition, float limit = 120) {
        for (int frame = 0; static_cast<float>(frame) * FrameSeconds <= limit; ++frame) {
            if (condition()) return static_cast<float>(frame) * FrameSeconds;
            Step();
        }
        return Math::Infinity;
    }

    static LevelController& Level() { return *LevelController::Current(); }
    static PlanetData* PlanetAt(int id) { return Level().PlanetController()->Data()->GetPlanetData(id); }
    static PlayerData* PlayerOf(PlayerName name) { return Level().PlayerController()->Data()->GetPlayerData(name); }
    static SpaceshipGroupData* GroupAt(int planetId, PlayerName owner) {
        return PlanetDataExtensions::GetPlayerSpaceshipGroup(PlanetAt(planetId), owner);
    }
    static int Ships(int planetId, PlayerName owner) {
        return GroupAt(planetId, owner) ? GroupAt(planetId, owner)->Count() : 0;
    }

    // Puts a new group into the planet's orbit at once.
    static void Arrive(int planetId, PlayerName owner, int ships) {
        PlanetData* planet = PlanetAt(planetId);
        SpaceshipGroupData* group = Level()
                                        .SpaceshipGroupController()
                                        ->CreateSpaceshipGroup(owner, planetId, planet->Position(), Quat())
                                        ->Data();
        group->Setter().SetCount(ships);
        planet->Setter().OrbitingSpaceshipGroupsAdd(group);
    }
    static void Destroy(int planetId, PlayerName owner) { GroupAt(planetId, owner)->Setter().SetCount(0); }

private:
    int levelCount = 0;
};
