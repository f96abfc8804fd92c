/*
 * Runs whole battles and checks how ship groups travel, merge, fight, die and sound, along with a
 * flocking job run on its own. Orders and changes go in through the level or the data setters, and
 * the results are read from the group data, from the ships in the scene and from the obstacles.
 * Many tests take a Ref before the change, since it becomes empty when its object is gone and so
 * tells when a group or an effect has ended. Time moves only when a test steps, runs or waits.
 */
#include "battle/groups/Spaceship.h"
#include "battle/groups/SpaceshipGroupFXAndSFXManager.h"
#include "battle/movement/LevelObstacleManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Jobs.h"
#include "engine/scene/Scenes.h"
#include "support/BattleTest.h"

namespace {

using Movement = SpaceshipGroupMovementType;

// The owners start above their population limits, so no ships are built and the counts stay put.
constexpr std::string_view ThreeInARow = R"(
planets:
  - {id: 0, type: Planet_03_Moon, at: [0, 0, 0], population: 31, owner: Player_1, ships: 100, start: true}
  - {id: 1, type: Planet_03_Moon, at: [24, 0, 0], population: 10}
  - {id: 2, type: Planet_03_Moon, at: [40, 0, 0], population: 10, owner: Player_2, ships: 40}
)";

class GroupsTest : public BattleTest {
protected:
    static SpaceshipGroupController& Groups() { return *Level().SpaceshipGroupController(); }
    // Ships of every owner are counted, which is why the expected numbers below include the
    // enemy's 40.
    static int VisibleShips() { return static_cast<int>(Scenes::FindAll<Spaceship>().size()); }
    // The status is set directly, so the planet is dead at once without a status chain.
    static void Kill(int planetId) { PlanetAt(planetId)->Setter().SetStatus(PlanetStatus::Dead); }

    // Ship positions are local, like the planet positions they are compared with, so the result
    // holds only for points given in that same space.
    static float FarthestShip(const SpaceshipGroupData* group, Vec3 from) {
        float farthest = 0;
        for (const Spaceship* ship : Groups().GetSpaceshipGroup(group)->Spaceships()) {
            farthest = std::max(farthest, glm::distance(ship->Object()->LocalPosition(), from));
        }
        return farthest;
    }
};

TEST_F(GroupsTest, AGroupFliesWholeToItsTargetAndItsShipsGatherThere) {
    Play(ThreeInARow);
    const Ref<SpaceshipGroupData> group = GroupAt(0, Human);

    Level().MoveSpaceshipGroup(Human, 1, 2);  // no group there
    Level().MoveSpaceshipGroup(Human, 0, 1);
    EXPECT_EQ(GroupAt(0, Human), nullptr);
    EXPECT_EQ(group->MovementType(), Movement::Travelling);

    const float seconds = SecondsUntil([] { return GroupAt(1, Human); });
    EXPECT_TRUE(seconds > 5 && seconds < 8) << seconds;
    // No human group was waiting at planet 1, so the travelling group itself takes up orbit there
    // instead of merging into another.
    EXPECT_EQ(GroupAt(1, Human), group);
    EXPECT_EQ(group->TargetPlanetId(), SpaceshipGroupData::NoPlanet);
    EXPECT_EQ(group->MovementType(), Movement::Attacking);  // it colonises
    EXPECT_FALSE(group->IsShooting());

    RunFor(5);
    EXPECT_LT(FarthestShip(group, PlanetAt(1)->Position()), 8);
}

TEST_F(GroupsTest, AnArrivalMergesIntoTheOwnersGroupBeyondItsFirstCapacity) {
    Play(ThreeInARow);
    Arrive(1, Human, 70);
    const Ref<SpaceshipGroupData> arriving = GroupAt(1, Human);

    Level().MoveSpaceshipGroup(Human, 1, 0);
    // The arriving group's data disappears when its ships join the group at planet 0, so an empty
    // Ref marks the merge.
    ASSERT_LT(SecondsUntil([&] { return !arriving; }), 10);

    EXPECT_EQ(Ships(0, Human), 170);
    EXPECT_EQ(PlayerOf(Human)->Population(), 170);
    EXPECT_EQ(VisibleShips(), 170 + 40);
    // The 70 ships change groups without being destroyed, so no explosion may play.
    EXPECT_FALSE(Groups().GetSpaceshipGroup(GroupAt(0, Human))->FXAndSFXManager()->IsPlayingFXs());
}

TEST_F(GroupsTest, GroupsShootWhileTwoShareAPlanetAndTheLastExplosionOutlastsItsGroup) {
    Play(ThreeInARow);
    Arrive(2, Human, 5);
    EXPECT_TRUE(GroupAt(2, Human)->IsShooting() && GroupAt(2, Enemy)->IsShooting());
    const Ref<SpaceshipGroup> view = Groups().GetSpaceshipGroup(GroupAt(2, Human));
    // Both Refs are taken while the group lives, as neither object can be reached through the
    // group data once that is destroyed.
    const Ref<SpaceshipGroupFXAndSFXManager> effects = view->FXAndSFXManager();

    Destroy(2, Human);
    Step();
    EXPECT_FALSE(GroupAt(2, Enemy)->IsShooting());
    EXPECT_EQ(GroupAt(2, Enemy)->MovementType(), Movement::Orbiting);
    EXPECT_FALSE(view);
    EXPECT_TRUE(effects && effects->IsPlayingFXs());
    EXPECT_LT(SecondsUntil([&] { return !effects; }), 2);
}

TEST_F(GroupsTest, AGroupBoundForADeadPlanetTurnsToTheNearestLivingOne) {
    Play(ThreeInARow);
    const Ref<SpaceshipGroupData> group = GroupAt(0, Human);
    Level().MoveSpaceshipGroup(Human, 0, 1);

    Kill(1);
    // Nearest is measured from the dead planet, not from the group, which has only just left
    // planet 0: planet 2 is 40 - 24 = 16 away, planet 0 is 24.
    EXPECT_EQ(group->TargetPlanetId(), 2);
    EXPECT_FALSE(Level().ObstacleManager()->ObstaclesPlanet()[1].IsEnabled());

    // A direct order to a dead planet must be diverted in the same way as a flight already under
    // way.
    Groups().MoveSpaceshipGroup(group, 1);
    EXPECT_EQ(group->TargetPlanetId(), 2);

    // With the last two planets gone there is nowhere left to turn to, so the group has to die.
    Kill(0);
    Kill(2);
    EXPECT_TRUE(group->IsDying());
    EXPECT_LT(SecondsUntil([&] { return !group; }), 2.6f);
}

TEST_F(GroupsTest, ADyingGroupLosesItsShipsInBatchesAndStillFollowsItsCount) {
    Play(ThreeInARow);
    const Ref<SpaceshipGroupData> group = GroupAt(0, Human);

    group->Setter().SetIsDying(true);
    // Repeating the flag must not cost more ships: after both calls just four of the 100 are gone.
    group->Setter().SetIsDying(true);
    EXPECT_EQ(group->Count(), 96);

    // The count is changed downwards and then upwards, because a dying group must still remove and
    // add visible ships to match it.
    for (const int count : {50, 120}) {
        group->Setter().SetCount(count);
        EXPECT_EQ(VisibleShips(), count + 40);
    }
    PlanetAt(0)->Setter().SetOwnerName(Nobody);  // or it would build new ones
    EXPECT_NEAR(SecondsUntil([&] { return !group; }), 2.5f, 0.05f);
    EXPECT_EQ(VisibleShips(), 40);
}

TEST_F(GroupsTest, ShipsRideAlongWithAPlanetOnItsOrbit) {
    Play(ThreeInARow);
    PlanetAt(0)->Setter().SetHasOrbit(true);
    PlanetAt(0)->Setter().SetPosition({0, 0, 15});

    RunFor(10);

    EXPECT_LT(FarthestShip(GroupAt(0, Human), {0, 0, 15}), 10);  // a swarm left behind reaches beyond 15
    // The obstacle has to move with the planet, or ships would go on steering around the place it
    // left.
    EXPECT_TRUE(IsNear(Level().ObstacleManager()->ObstaclesPlanet()[0].position, {0, 0, 15}));
}

TEST_F(GroupsTest, ExplosionsAreHeardAtTheirPlanetInAWorldThatIsMovedTurnedAndScaled) {
    constexpr float Scale = 0.5f;
    Play(ThreeInARow);
    RunFor(5);
    // The climb ends at the topmost parent, so the transform below applies to the whole battle and
    // not just to the effects.
    SceneObject* world = Scenes::Find<SpaceshipGroupFXAndSFXManager>()->Object();
    while (world->Parent()) world = world->Parent();
    world->SetLocalPosition({100, 20, -50});
    world->SetLocalEulerAngles({0, 90, 0});
    world->SetLocalScale(Scale);

    const auto isSilent = [](const Ref<AudioSource>& source) { return !source->IsPlaying(); };
    std::vector<Ref<AudioSource>> explosions = Scenes::FindAll<AudioSource>(Inactive::Include);
    // Sources that already play are dropped first, and after the blast those still silent are
    // dropped too. What remains started because of the explosions.
    std::erase_if(explosions, std::not_fn(isSilent));
    Destroy(2, Enemy);
    ASSERT_LT(SecondsUntil([&] { return !std::ranges::all_of(explosions, isSilent); }), 3);
    std::erase_if(explosions, isSilent);

    // The enemy's planet is at x = 40. Scaling makes that 20, and the quarter turn about y points
    // it along negative z, giving (100, 20, -70).
    const Vec3 planet(100, 20, -50 - 40 * Scale);
    for (const AudioSource* source : explosions)
        EXPECT_LT(glm::distance(source->Object()->Position(), planet), 10 * Scale);
}

TEST(FlockingTest, AShipLeavesAnEnabledObstacleEvenFromItsVeryCentre) {
    using namespace VX::Spaceship::Movement;
    for (const bool isEnabled : {true, false}) {
        // The ship starts exactly at the obstacle's centre, where its offset is zero and gives no
        // direction to be pushed in.
        const LevelObstacle obstacle(Vec3(0), Quat(), 4, isEnabled);
        Location ship;
        const JobCalculateLocations job{
            .CurrentDeltaTime = 1.0f / 60,
            .Settings = {.separationCoeff = 2, .leaderCoeff = 1, .boidVelocity = 3, .rotationCoeff = 6},
            .BoidLocations = {&ship, 1},
            .ObstaclesPlanet = {&obstacle, 1}};
        // 180 frames of 1/60 s make 3 s, after which the ship should be near the radius of 4, or
        // still near the centre if the obstacle is disabled.
        for (int frame = 0; frame < 180; ++frame) job.Execute();

        EXPECT_NEAR(glm::length(ship.Position), isEnabled ? 4 : 0, 1.5f);
    }
}

TEST_F(GroupsTest, TheSameSeedGivesTheSameBattleWithAnyNumberOfThreads) {
    const auto fight = [&](int threads) {
        // Each fight begins from a restarted game with its level unloaded, so the second run
        // inherits nothing from the first and the thread count changes between battles.
        Restart();
        Step(2);
        Level().UnloadLevel();
        Jobs::SetThreadCount(threads);
        Play(ThreeInARow);
        for (const PlayerName player : {Human, Enemy}) Arrive(1, player, 400);
        Level().MoveSpaceshipGroup(Human, 0, 1);
        RunFor(2);

        std::vector<Vec3> positions;
        for (const Spaceship* ship : Scenes::FindAll<Spaceship>()) positions.push_back(ship->Object()->Position());
        return positions;
    };
    const std::vector<Vec3> alone = fight(1);
    // Two empty lists would also be equal, so the size is checked first. The fight starts with 100
    // + 40 + 400 + 400 = 940 ships.
    EXPECT_GT(alone.size(), 800u);
    // The comparison is exact, without a tolerance, so even a rounding difference caused by the
    // division of work would fail.
    EXPECT_TRUE(alone == fight(4));
}

}  // namespace
