/*
 * Shows a small written level as a hologram and checks which planets, fleets and markers appear,
 * when they do, and when taps count. The fixture starts a battle for the surroundings, then drives
 * its own controller once after each battle frame. The tests show a level, let time pass and look
 * at the scene objects, the controller's planets or the global shader values. The level must be
 * written before the battle starts, and the controller is disposed of when the fixture goes.
 */
#include <algorithm>
#include <vector>

#include "battle/groups/Spaceship.h"
#include "battle/reinforcements/ReinforcementManager.h"
#include "engine/render/Shader.h"
#include "engine/ui/Text.h"
#include "flow/GamePause.h"
#include "flow/hologram/HologramLevelController.h"
#include "flow/hologram/HologramLevelSettings.h"
#include "flow/hologram/HologramSpawnerPoint.h"
#include "flow/input/GeneralInputReceiver.h"
#include "foundation/data/RuntimeDataManager.h"
#include "foundation/settings/SettingsConnector.h"
#include "support/BattleTest.h"

// A controller of the test's own, so that the game's flow does not answer its events, on a campaign whose second level
// is the one below.
class HologramTest : public BattleTest {
protected:
    // Must match the file name and the index in the level written below.
    static constexpr int Sample = 2;

    HologramTest() {
        // The three planets lie at 0, 20 and 90 from the start, so a spreading wave reaches them
        // one after another. Of the three reinforcements, two belong to the human, one of them a
        // reward, and one to the opponent.
        WriteContent("levels/Level02.yaml", R"(
type: Level
index: 2
skybox: Skybox_01_Blue
planets:
  - {id: 0, type: Planet_03_Moon, at: [0, 0, 0], population: 40, owner: Player_1, ships: 5, start: true}
  - {id: 1, type: Planet_03_Moon, at: [20, 0, 0], population: 40}
  - {id: 2, type: Planet_03_Moon, at: [90, 0, 0], population: 40, owner: Player_2, ships: 5}
reinforcements:
  - {owner: Player_1, at: [-15, 0, 0], target: 0, ships: 3}
  - {owner: Player_1, at: [90, 0, 15], target: 2, ships: 17, reward: true}
  - {owner: Player_2, at: [20, 0, 15], target: 1, ships: 3}
)");
        StartBattle();
        hologram.Initialize();
    }
    ~HologramTest() override { hologram.Dispose(); }

    // The game's own flow does not run this controller, so without this call its reveals and fades
    // would stand still.
    void StepFrame(float seconds) override {
        BattleTest::StepFrame(seconds);
        hologram.ExecuteHologramLevel();
    }

    template <class T>
    static std::vector<Ref<T>> Visible(const SceneObject* root = GameManager::InstanceTransform()) {
        // Searches everything under the game manager by default, or just one planet or marker when
        // given a root.
        return root->GetAllInChildren<T>();
    }
    HologramPlanet* Planet(int index) const { return hologram.Planets().at(index); }
    long Revealed() const {
        return std::ranges::count_if(hologram.Planets(), [](const auto& planet) { return planet->PlanetActive(); });
    }
    // Reads the count that shaders see, not one kept by the controller, so a wave left behind in
    // the global state is noticed.
    static int Waves() { return Shader::Globals().GetInt(ShaderProperty("_ShockwavesCount")); }

    HologramLevelController hologram;
};

TEST_F(HologramTest, TheWaveRevealsPlanetsOutwardsAndWaitsWithThePause) {
    hologram.ShowHologramLevel(Sample);
    EXPECT_EQ(Revealed(), 1);
    EXPECT_EQ(Waves(), 1);

    ASSERT_LT(SecondsUntil([&] { return Planet(1)->PlanetActive(); }), 1);
    GameManager::Instance()->GamePause()->InstantPause();
    // Twice as long as the 2 seconds allowed after the pause, so a wave that ran on regardless
    // would have reached the last planet by now.
    RunFor(4);
    EXPECT_FALSE(Planet(2)->PlanetActive());

    GameManager::Instance()->GamePause()->InstantUnpause();
    EXPECT_LT(SecondsUntil([&] { return Planet(2)->PlanetActive(); }), 2) << "the reveal runs ahead of the wave";
    hologram.PrepareForGameStart();
    EXPECT_EQ(Waves(), 0);
}

TEST_F(HologramTest, OnlyAnOpponentsPlanetHasAFleetAlsoWhenPlanetsAreReused) {
    // The second round repeats the checks on what the first left behind, so a reused planet that
    // kept its old fleet, or an old reveal, fails here.
    for (int showing = 0; showing < 2; ++showing) {
        hologram.ShowHologramLevel(Sample);
        EXPECT_TRUE(Visible<Spaceship>(Planet(2)->Object()).empty()) << "it is not revealed yet";
        RunFor(10);
        EXPECT_TRUE(Visible<Spaceship>(Planet(0)->Object()).empty());
        EXPECT_TRUE(Visible<Spaceship>(Planet(1)->Object()).empty());
        const auto fleet = Visible<Spaceship>(Planet(2)->Object());
        EXPECT_EQ(std::ssize(fleet),
                  SettingsConnector::Instance()->HologramLevelSettings()->HologramSpaceshipGroupSize());
        // Catches ships that belong to the right planet but were left standing where an earlier
        // showing had put them.
        for (const Spaceship* ship : fleet)
            EXPECT_LT(glm::distance(ship->Object()->Position(), Planet(2)->Object()->Position()), 20);

        // Another level in between makes the controller give up the sample's planets and build
        // them again.
        hologram.ShowHologramLevel(20);
        RunFor(3);
    }
}

TEST_F(HologramTest, EachOfTheHumansSpawnPointsGetsOneMarker) {
    hologram.ShowHologramLevel(Sample);
    ReinforcementManager::CallForReinforcement();
    // The wave comes to the same planet later and must not add a second marker for the reward.
    hologram.SpawnRewardReinforcementsIndicators();  // before the wave reaches the reward's planet
    RunFor(4);
    auto markers = Visible<HologramSpawnerPoint>();
    // The opponent's reinforcement gets none, which leaves two of the three.
    ASSERT_EQ(markers.size(), 2u);
    EXPECT_TRUE(Visible<Text>(markers[0]->Object()).empty());
    // Only the reward's marker carries a text, its number of ships; the plain one in front of it
    // has none.
    EXPECT_EQ(Visible<Text>(markers[1]->Object()).at(0)->String(), "17");

    hologram.AnimateOutCurrentLevel();
    Step(2);
    EXPECT_EQ(Visible<HologramSpawnerPoint>().size(), 2u) << "they are still fading";
    RunFor(0.4f);
    EXPECT_TRUE(Visible<HologramSpawnerPoint>().empty());
}

TEST_F(HologramTest, ARestartShowsEverythingAtOnceAndTakesNoInput) {
    hologram.ShowCurrentHologramLevelForGameRestart(Sample);
    EXPECT_EQ(Revealed(), 3);
    EXPECT_EQ(Waves(), 0);
    EXPECT_FALSE(hologram.IsPlanetInputDetectionEnabled());
    // Nothing called for the reinforcement here, so just the plain spawn point is marked.
    EXPECT_EQ(Visible<HologramSpawnerPoint>().size(), 1u) << "no reward is waiting";

    // The level has no planet 7. An unknown id must be ignored, which leaves two of three after
    // the next call.
    hologram.HideHologramPlanetById(7);
    hologram.HideHologramPlanetById(1);
    EXPECT_EQ(Visible<HologramPlanet>().size(), 2u);
}

TEST_F(HologramTest, ATapIsReportedOnceAndOnlyWhileInputIsOn) {
    std::vector<int> taps;
    hologram.OnPlayerHologramPlanetTapped.Add(this, [&](int level) { taps.push_back(level); });
    hologram.SpawnMainHologramPlanet(true, false);
    // A repeated call with other arguments must not add a second planet.
    hologram.SpawnMainHologramPlanet(true, true);
    EXPECT_EQ(hologram.Planets().size(), 1u);

    hologram.ShowHologramLevel(Sample);
    Planet(0)->InputReceiver()->OnTap();
    // Turns the input off, so the next tap is not reported and the list holds the level's index
    // once.
    hologram.PrepareForGameStart();
    Planet(0)->InputReceiver()->OnTap();
    EXPECT_EQ(taps, std::vector{Sample});
}

TEST_F(HologramTest, TheNextLevelIsAtMostTheLastAndIsShownOnce) {
    int showings = 0;
    hologram.OnHologramLevelShown.Add(this, [&] { ++showings; });
    // Far beyond the last level, so the next one, 100, has to be cut down to the number of levels.
    RuntimeDataManager::SaveLevelCompleted(99);
    hologram.ShowHologramLevelForNextLevel();
    hologram.ShowHologramLevelForNextLevel();
    EXPECT_EQ(hologram.LoadLevelIndex(), Level().Data()->CountLevels());
    EXPECT_EQ(showings, 1);
}
