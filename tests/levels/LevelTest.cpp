/*
 * Loads levels from short YAML texts and follows them from reading to unloading. One group of
 * tests checks what the reader refuses and how it stores orbits, rewards and distances. The others
 * step a running game and check when planets appear, in which order the level's events come, and
 * that unloading or leaving the scene gives back objects and time. Waits return the seconds they
 * took, so the tests add them up or compare them with the expected timetable.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "flow/GameManager.h"
#include "flow/GamePause.h"
#include "support/BattleTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using VX::Level::Data::LevelDataExtensions;

namespace {

struct Levels : BattleTest {
    // This cannot be left to the base class: `heard` is destroyed before a base destructor runs,
    // and the handlers still append to it during the unloading.
    ~Levels() override { game.Stop(); }  // quitting unloads, which the handlers hear

    std::string heard;
};

// Ends with a line break so that tests can append another planet or a new top-level key such as
// `ai:`.
const std::string HumanPlanet =
    "planets:\n- {id: 0, type: Planet_03_Moon, at: 0, owner: Player_1, ships: 30, start: true}\n";
const std::string Duel = HumanPlanet + "- {id: 1, type: Planet_03_Moon, at: [20, 0, 0], owner: Player_2, ships: 20}\n";

TEST_F(Levels, TheCampaignCountsFromOneAndEveryLevelLoads) {
    ASSERT_GT(Level().Data()->CountLevels(), 0);
    // The index runs from 1 up to and including the count.
    for (int index = 1; index <= Level().Data()->CountLevels(); ++index) {
        Level().LoadLevel(index);
        EXPECT_TRUE(Level().IsLevelLoaded());
        EXPECT_EQ(Level().LevelIndex(), index);
        Level().UnloadLevel();
        Step();
    }
}

TEST_F(Levels, ALevelThatCannotBePlayedIsRefusedWithTheReason) {
    const std::pair<std::string, const char*> cases[] = {
        {"", "no planets"},
        {"planets: [{id: 0, type: Planet_03_Moon, at: 0}]", "one starting planet, not 0"},
        {Duel + "- {id: 2, type: Planet_03_Moon, at: 9, start: true}", "one starting planet, not 2"},
        {Duel + "- {id: 1, type: Planet_03_Moon, at: 9}", "id 1 is used twice"},
        {Duel + "- {id: 2, type: None, at: 9}", "no template"},
        {Duel + "- {id: 2, type: Planet_03_Moon, at: 9, orbit: {speed: 2}}", "either `around`"},
        {Duel + "reinforcements: [{owner: Player_2, at: 9, target: 5}]", "planet 5, which does not exist"},
        {Duel + "reinforcements: [{owner: Player_2, at: 9, target: 0, appears: 9, arrives: 8}]", "before it appears"},
        {Duel + "reinforcements: [{owner: Player_3, at: 9, target: 0, reward: true}]",
         "Player_3 exists only through reward"},
        {Duel + "ai: {Player_2: Genius}", "Genius"},
        {HumanPlanet, "no enemy"},
        {"planets: [{id: 0, type: Planet_03_Moon, at: 0, owner: Player_2, start: true}]", "human player has neither"},
    };
    for (const auto& [yaml, reason] : cases) {
        // Collects the reason from either route: Load may throw a ContentError, or return and
        // leave the errors in the log. In both cases no level may be loaded afterwards.
        std::string message;
        try {
            Load(yaml);
            for (const std::string& error : log.TakeErrors()) message += error;
        } catch (const ContentError& error) {
            message = error.what();
        }
        EXPECT_THAT(message, HasSubstr(reason));
        EXPECT_FALSE(Level().IsLevelLoaded()) << reason;
    }
}

TEST_F(Levels, AnEnemyNeedsABehaviourFromTheLevelOrTheGame) {
    // Replaces the settings with a file that names no behaviour. It must be written before the
    // scene starts again, so that the new scene finds it.
    WriteContent("settings/AISettings.yaml", "type: OAISettings");
    Start("GameScene");
    Step(2);

    Load(Duel);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Player_2 has no behaviour")));
    Load(Duel + "ai: {Player_2: Ruthless}");
    EXPECT_EQ(Level().LevelIndex(), 100);
}

TEST_F(Levels, AnOrbitIsStoredRelativeToItsTurnedPlanet) {
    const auto level = ReadLevel(Duel + R"(
- {id: 2, type: Planet_03_Moon, at: [10, 0, 5], rotation: [20, 70, 0], orbit: {around: [0, 0, 5], width: 0.5}}
- {id: 3, type: Planet_03_Moon, at: [0, 9, 0], orbit: {through: [[6, 9, 6], [-6, 9, 6]], reverse: true}})");

    const PlanetData* planet = level->PlanetsData()[2].get();
    // Orbit points are stored relative to the planet's position and rotation, so this turns them
    // back into level coordinates for the comparison.
    const auto toLevel = [&](Vec3 local) { return planet->Position() + planet->Rotation() * local; };
    const auto& points = planet->OrbitData()->Points;
    ASSERT_EQ(points.size(), 4u);
    EXPECT_TRUE(IsNear(points[0].LocalPosition, Vec3(0)));
    // The planet is 10 from its centre, and a width of 0.5 makes the other half-axis 5. A quarter
    // of an ellipse needs a handle of about 0.5523 times the half-axis, so z is 5 + 2.761 = 7.761.
    EXPECT_TRUE(IsNear(toLevel(points[0].FollowingControlPointLocalPosition), {10, 0, 7.761f}));
    EXPECT_TRUE(IsNear(toLevel(points[1].LocalPosition), {0, 0, 10}));
    EXPECT_TRUE(IsNear(toLevel(points[2].LocalPosition), {-10, 0, 5}));

    const PlanetOrbitData& loop = *level->PlanetsData()[3]->OrbitData();
    // The neighbours of the first point are (6, 9, 6) and (-6, 9, 6), 12 apart along x, and the
    // handle is a sixth of that. This planet is not turned, so local and level directions agree.
    EXPECT_TRUE(IsNear(loop.Points[0].FollowingControlPointLocalPosition, {2, 0, 0}));
    EXPECT_FALSE(loop.IsMovementForward);
}

TEST_F(Levels, QueriesSeeTheAuthoredLayoutAndOnlyTheHumansRewards) {
    const auto level = ReadLevel(Duel + R"(reinforcements:
- {owner: Player_1, at: 9, target: 0, ships: 7, reward: true}
- {owner: Player_1, at: 9, target: 0, ships: 20}
- {owner: Player_2, at: 9, target: 0, ships: 30, reward: true})");

    // Of 7, 20 and 30 only the 7 counts: the 20 is no reward, and the 30 belongs to Player_2.
    EXPECT_EQ(LevelDataExtensions::GetReinforcementNonPermanentNumberOfUnits(level.get()), 7);
    float distance = 0;
    const Vec3 center = LevelDataExtensions::GetCenterPosition(level.get());
    // The centre of planets at x = 0 and x = 20 is 10, which leaves both 10 away, so a tie must go
    // to the first planet. The reinforcements at 9 must not shift the centre.
    EXPECT_EQ(LevelDataExtensions::GetFurthestPlanetFromPosition(level.get(), center, distance)->Id(), 0);
    EXPECT_EQ(distance, 10);
}

TEST_F(Levels, PlanetsAppearOneByOneAndAreLaunchedTogether) {
    Load(Duel);
    const PlanetController* planets = Level().PlanetController();
    // The waits are added up, so every expected time counts from the load: planet 0 at 2.6
    // seconds, planet 1 0.3 later, and play at 5.5.
    float seconds = SecondsUntil([&] { return planets->GetPlanet(0); });
    EXPECT_NEAR(seconds, 2.6f, 0.04f);
    seconds += SecondsUntil([&] { return planets->GetPlanet(1); });
    EXPECT_NEAR(seconds, 2.9f, 0.04f);
    // The planet already exists, but the 30 ships of the level text arrive only with the launch.
    EXPECT_EQ(Ships(0, Human), 0);

    seconds += SecondsUntil([] { return Level().IsLevelPlaying(); });
    EXPECT_NEAR(seconds, 5.5f, 0.07f);
    EXPECT_EQ(Ships(0, Human), 30);
}

TEST_F(Levels, ABattleRaisesItsStagesInOrderAndAReloadStartsAfresh) {
    Level().OnLevelLoading.Add(this, [&] { heard += "loading "; });
    Level().OnLevelLoadComplete.Add(this, [&] { heard += "loaded "; });
    Level().OnHumanPlayerExecutedMove.Add(this, [&] { heard += "moved "; });
    Level().OnLevelGameplayFinished.Add(this, [&] { heard += "finished "; });
    Level().OnLevelComplete.Add(this, [&](bool won) { heard += won ? "won " : "lost "; });
    Level().OnLevelUnloading.Add(this, [&] { heard += "unloading "; });

    // A reload at the start, as a restart makes, unloads the level first.
    Load(Duel);
    Level().ReloadLevel();
    ASSERT_LT(SecondsUntil([] { return Level().IsLevelPlaying(); }), 20);
    // Two moves are ordered, yet `heard` must hold a single "moved": this one may not raise the
    // event meant for the human's move.
    Level().MoveSpaceshipGroup(Enemy, 0, 1);  // it has no ships there
    Level().MoveSpaceshipGroup(Human, 0, 1);
    ASSERT_LT(SecondsUntil([] { return Level().IsLevelCompleted(); }), 120);

    // After the result the flow loads no level, so the test jumps back to the start as the tools do.
    GameManager::Instance()->SkipToBattle();
    Level().ReloadLevel();
    // The first "loading" is from Load, and the next "unloading loading" from the early reload.
    // The final pair comes from the reload after the victory.
    EXPECT_EQ(heard, "loading unloading loading loaded moved finished won unloading loading ");
    EXPECT_FALSE(Level().IsLevelCompleted());
    // The human had to win for the result above, so an Enemy owner here shows that the reload
    // restored the level data's owner.
    EXPECT_EQ(PlanetAt(1)->OwnerName(), Enemy);
}

TEST_F(Levels, UnloadingAtAnyMomentLeavesNothingBehind) {
    // Spawning, launch, flight, fight, and a planet's death with ships at it and on their way.
    const auto level = ReadLevel(Duel +
                                 "- {id: 2, type: Planet_03_Moon, at: [0, 0, 20], owner: Player_3, ships: 9, "
                                 "fate: [{from: Dying, to: Dead, after: 9}]}");
    // Plays the given number of frames of 0.1 seconds and then unloads. The orders at frames 65
    // and 110 are reached only by longer rounds: with steps of 4, the first flight is cut short
    // after 68 frames.
    const auto playAndUnload = [&](int frames) {
        GameManager::Instance()->SkipToBattle();  // from wherever the last round left the stage
        Level().LoadLevel(level.get());
        for (int frame = 0; frame < frames; ++frame) {
            StepFrame(0.1f);
            if (frame == 65) Level().MoveSpaceshipGroup(Human, 0, 1);
            if (frame == 110) Level().MoveSpaceshipGroup(Human, 0, 2);
        }
        Level().UnloadLevel();
        // A second unload in a row must do no harm.
        Level().UnloadLevel();
        // Gives anything that ends with a delay six seconds to go before the objects are counted.
        for (int frame = 0; frame < 20; ++frame) StepFrame(0.3f);
    };

    // The scene's own pools keep what they have grown to.
    constexpr int LongestBattle = 200;
    // The longest round has to come first. A baseline from a shorter one would miss later pool
    // growth and make longer rounds look like leaks.
    playAndUnload(LongestBattle);
    const int objects = Scenes::ObjectCount();
    for (int frames = 0; frames <= LongestBattle; frames += 4) {
        playAndUnload(frames);
        ASSERT_EQ(Scenes::ObjectCount(), objects) << "after " << frames << " frames";
    }
}

TEST_F(Levels, LeavingTheSceneInAPausedFightUnloadsAndRestartsTime) {
    Play(Duel);
    // Enemy ships at the human's planet start the fight that the pause then freezes.
    Arrive(0, Enemy, 30);
    RunFor(2);
    GameManager::Instance()->GamePause()->InstantPause();
    bool unloaded = false;
    Level().OnLevelUnloading.Add(this, [&] { unloaded = true; });

    Scenes::Load("Empty");
    Step(2);
    EXPECT_TRUE(unloaded);
    EXPECT_EQ(GameManager::Instance(), nullptr);
    // The test never lifts the pause, so leaving the scene has to restore the scale. Otherwise the
    // next scene would stand still.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Levels, APauseTurnedOnTheWayTakesOnlyItsShareOfTheTime) {
    GamePause* pause = GameManager::Instance()->GamePause();
    pause->Pause();
    // The game counts as paused at once, while time is still slowing down.
    EXPECT_TRUE(pause->IsPaused());
    RunFor(0.3f);
    // A full pause takes 0.6 seconds, so after 0.3 the scale is half way. The way back starts from
    // that half and takes 0.8 seconds.
    EXPECT_NEAR(Time::Scale(), 0.5f, 0.01f);

    pause->Unpause();
    EXPECT_NEAR(SecondsUntil([] { return Time::Scale() == 1; }), 0.8f, 0.04f);
    pause->Pause();
    EXPECT_NEAR(SecondsUntil([] { return Time::Scale() == 0; }), 0.6f, 0.04f);
    // Pausing again when time already stands still must not start the slowdown over from 1.
    pause->Pause();
    Step();
    EXPECT_EQ(Time::Scale(), 0);
}

}  // namespace
