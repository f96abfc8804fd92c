/*
 * Plays battles on four planets and checks who owns each one, which tasks it runs, how it dies and
 * when the level is won or lost. A test changes the groups in orbit or the status, and the
 * planet's owner, colonizator, ownership and tasks must follow. Players then follow their planets:
 * the population limit is the sum of what they own, and a player with neither planets nor ships is
 * defeated. The victory tests listen for the verdict that comes out of this.
 */
#include <gmock/gmock.h>

#include "battle/planets/Planet.h"
#include "battle/planets/PlanetStatusController.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "support/BattleTest.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using enum PlanetTask::Name;
using enum PlanetStatus;

namespace {

// These must match the ids in the level text of SetUp, since they are used for lookups by planet
// id.
constexpr int Home = 0, Free = 1, EnemyHome = 2, ThirdHome = 3;
// Three frames of 1/60 s are 0.05 s; the little extra absorbs rounding. It is the tolerance for
// events that fall on a frame.
constexpr float Frames3 = 0.051f;

class Planets : public BattleTest {
protected:
    // The human starts two ships below the limit, so production is under way from the beginning.
    // Player_3 owns a planet without any ships, which makes it the one that can be lost without a
    // fight.
    void SetUp() override {
        Play(R"(planets:
  - {id: 0, type: Planet_03_Moon, at: [0, 0, 0], population: 12, owner: Player_1, ships: 10, start: true}
  - {id: 1, type: Planet_03_Moon, at: [25, 0, 0], population: 30}
  - {id: 2, type: Planet_03_Moon, at: [50, 0, 0], population: 40, owner: Player_2, ships: 10}
  - {id: 3, type: Planet_03_Moon, at: [25, 0, 25], population: 50, owner: Player_3})");
    }

    // Owner, colonizator and ownership.
    static std::tuple<PlayerName, PlayerName, int> Holding(int id) {
        return {PlanetAt(id)->OwnerName(), PlanetAt(id)->ColonizatorName(), PlanetAt(id)->Ownership()};
    }
    static void Force(int id, const std::vector<PlanetStatusSettingsEntry>& chain) {
        Level().PlanetController()->ForcePlanetStatusSettings(id, chain);
    }
    float SecondsUntilStatus(int id, PlanetStatus status) {
        // The wait gives up after 30 s, so statuses that never come do not hang the test.
        return SecondsUntil([=] { return PlanetAt(id)->Status() == status; }, 30);
    }
};

// Ownership

TEST_F(Planets, OwnedPlanetsLaunchWithTheirShipsAndProduction) {
    EXPECT_EQ(Ships(Home, Human), 10);
    EXPECT_EQ(PlayerOf(Human)->Population(), 10);
    EXPECT_EQ(PlayerOf(Human)->PopulationLimit(), 12);
    EXPECT_TRUE(PlanetAt(Home)->HasSatellite());
    EXPECT_FALSE(PlanetAt(EnemyHome)->HasSatellite());
    EXPECT_THAT(PlanetAt(Free)->Tasks(), IsEmpty());
    EXPECT_THAT(PlanetAt(ThirdHome)->OrbitingSpaceshipGroups(), IsEmpty());

    RunFor(3.1f);
    // The planet started with no group in orbit, so its first ship, due after about 3 s, must also
    // create one.
    EXPECT_EQ(Ships(ThirdHome, Third), 1);
}

TEST_F(Planets, ALoneGroupColonisesAtThePaceOfItsSize) {
    Arrive(Free, Human, 5);
    EXPECT_EQ(Holding(Free), std::tuple(Nobody, Human, 0));

    // 0.4 a step, so the fractions must add up; each step drops what it overshot 0.2 s by.
    EXPECT_NEAR(SecondsUntil([] { return PlanetAt(Free)->OwnerName() == Human; }), 52.3f, 2.4f);
    EXPECT_EQ(Holding(Free), std::tuple(Human, Nobody, 100));
    EXPECT_THAT(PlanetAt(Free)->Tasks(), ElementsAre(Production));
    // The new planet's population is added to that of the home: 12 + 30 = 42.
    EXPECT_EQ(PlayerOf(Human)->PopulationLimit(), 42);
    EXPECT_TRUE(PlanetAt(Free)->HasSatellite());
}

TEST_F(Planets, AnUndefendedPlanetIsLostAtOnce) {
    Arrive(ThirdHome, Enemy, 1);
    // With no defender in orbit the ownership falls from 100 to 0 immediately, and even a single
    // ship is enough to begin colonising.
    EXPECT_EQ(Holding(ThirdHome), std::tuple(Nobody, Enemy, 0));
    EXPECT_THAT(PlanetAt(ThirdHome)->Tasks(), ElementsAre(Colonization));
    EXPECT_EQ(PlayerOf(Third)->PopulationLimit(), 0);
}

TEST_F(Planets, ADefendedPlanetKeepsItsOwnerAndProducesUntilTheDefenderFalls) {
    Arrive(Home, Enemy, 5);
    EXPECT_THAT(PlanetAt(Home)->Tasks(), UnorderedElementsAre(Production, Attack));
    Destroy(Home, Enemy);
    // The attack never touched the ownership, so it is still 100 and the human does not have to
    // colonise the planet again.
    EXPECT_EQ(Holding(Home), std::tuple(Human, Nobody, 100));
    EXPECT_THAT(PlanetAt(Home)->Tasks(), ElementsAre(Production));

    Arrive(Home, Enemy, 5);
    Arrive(Home, Third, 5);
    Destroy(Home, Human);
    // The owner's last ships are gone, but two rivals remain. Neither may colonise while they
    // fight, so the planet belongs to nobody.
    EXPECT_EQ(Holding(Home), std::tuple(Nobody, Nobody, 0));
    EXPECT_THAT(PlanetAt(Home)->Tasks(), ElementsAre(Attack));
    EXPECT_FALSE(PlanetAt(Home)->HasSatellite());

    Destroy(Home, Enemy);
    // Only now is one group alone in orbit, and it becomes the colonizator, starting from zero.
    EXPECT_EQ(Holding(Home), std::tuple(Nobody, Third, 0));
    EXPECT_THAT(PlanetAt(Home)->Tasks(), ElementsAre(Colonization));
}

TEST_F(Planets, ColonisationWaitsThroughAFightOrAnAbsenceButNotThroughDefeat) {
    Arrive(Free, Human, 5);
    // Set by hand to skip the long wait; 40 is a value that would be noticed if it were reset or
    // increased.
    PlanetAt(Free)->Setter().SetOwnership(40);

    Arrive(Free, Enemy, 5);
    EXPECT_THAT(PlanetAt(Free)->Tasks(), ElementsAre(Attack));
    Destroy(Free, Enemy);
    EXPECT_EQ(Holding(Free), std::tuple(Nobody, Human, 40));
    EXPECT_THAT(PlanetAt(Free)->Tasks(), ElementsAre(Colonization));

    Level().MoveSpaceshipGroup(Human, Free, Home);
    // Without ships in orbit there is no task at all, but the colonizator and the 40 stay recorded
    // for a return.
    EXPECT_THAT(PlanetAt(Free)->Tasks(), IsEmpty());
    Arrive(Free, Human, 5);
    EXPECT_EQ(Holding(Free), std::tuple(Nobody, Human, 40));
    EXPECT_THAT(PlanetAt(Free)->Tasks(), ElementsAre(Colonization));

    Arrive(Free, Enemy, 5);
    Arrive(Free, Third, 5);
    Destroy(Free, Human);
    // Here the colonizator itself was destroyed instead of leaving, so its progress is wiped
    // although the fight between the others goes on.
    EXPECT_EQ(Holding(Free), std::tuple(Nobody, Nobody, 0));
    EXPECT_THAT(PlanetAt(Free)->Tasks(), ElementsAre(Attack));
}

// Tasks

TEST_F(Planets, ProductionStopsAtTheLimitAndOwesNothing) {
    // At one ship in about 3 s, 20 s would be enough for six, but there is room for two.
    RunFor(20);
    EXPECT_EQ(Ships(Home, Human), 12);

    // After the long wait at the limit, 3 s must bring exactly one ship. Time spent full must not
    // be saved up and paid out as a burst.
    GroupAt(Home, Human)->Setter().SetCount(2);
    RunFor(3);
    EXPECT_EQ(Ships(Home, Human), 3);
}

TEST_F(Planets, TheSmallerGroupLosesShipsFasterAndNobodyWhileTimeStands) {
    Arrive(Free, Human, 30);
    Arrive(Free, Enemy, 10);
    Time::SetScale(0);
    // If the fight went on during these 5 s, the enemy would have lost a ship before the first
    // measurement even began.
    RunFor(5);
    Time::SetScale(1);

    const float first = SecondsUntil([] { return Ships(Free, Enemy) < 10; });
    EXPECT_NEAR(first, 0.693f, Frames3);
    // The second wait starts where the first ended, so both are added to get the time since the
    // fight resumed.
    EXPECT_NEAR(first + SecondsUntil([] { return Ships(Free, Human) < 30; }), 1.559f, Frames3);
}

TEST_F(Planets, AnEvenFightLeavesOneSurvivorWhoColonises) {
    Arrive(Free, Human, 1);
    Arrive(Free, Enemy, 1);
    EXPECT_NEAR(SecondsUntil([] { return PlanetAt(Free)->OrbitingSpaceshipGroupsCount() < 2; }), 5.035f, Frames3);
    // Another second shows that the last ship is not lost once it has no opponent, and that the
    // planet has gone over from the fight to colonisation.
    RunFor(1);
    EXPECT_EQ(Ships(Free, Human), 1);
    EXPECT_THAT(PlanetAt(Free)->Tasks(), ElementsAre(Colonization));
}

// The status chain

TEST_F(Planets, APlanetDiesOnScheduleAndTakesItsShipsAlong) {
    std::vector<int> died;
    Level().PlanetController()->OnPlanetDied.Add(this, [&](int id) { died.push_back(id); });
    const Ref<Planet> view = Level().PlanetController()->GetPlanet(EnemyHome);
    const Renderer* surface = Need<Renderer>(view->Object()->FindDescendant("Surface"));
    // Two entries leave Alive. The one with the shorter time applies, although it is listed
    // second, so the planet is Dying at 4 s and Dead at 4 + 2 = 6 s.
    Force(EnemyHome, {{9, Alive, Dead}, {4, Alive, Dying}, {2, Dying, Dead}});

    EXPECT_NEAR(SecondsUntilStatus(EnemyHome, Dying), 4, Frames3);
    RunFor(1.5f);
    const Color tint = surface->Properties().GetColor(ShaderProperties::BaseColor);
    EXPECT_GT(tint.r, tint.b);

    Arrive(EnemyHome, Human, 20);
    Arrive(EnemyHome, Third, 1);
    // 1.5 of the 2 s in Dying have been used up, so 0.5 s remain; ships that arrive do not delay
    // the end.
    EXPECT_NEAR(SecondsUntilStatus(EnemyHome, Dead), 0.5f, Frames3);
    EXPECT_EQ(PlanetAt(EnemyHome)->OwnerName(), Nobody);
    EXPECT_EQ(PlayerOf(Enemy)->PopulationLimit(), 0);

    EXPECT_GE(SecondsUntil([&] { return !view; }), 2.6f);
    EXPECT_THAT(died, ElementsAre(EnemyHome));
    // The planet's object is gone, but its data can still be read through PlanetAt, as the next
    // checks do.
    EXPECT_EQ(Level().PlanetController()->GetPlanet(EnemyHome), nullptr);
    // Groups are not removed at the moment of death but lose their ships over time, so the orbit
    // needs a while to empty.
    EXPECT_LT(SecondsUntil([] { return PlanetAt(EnemyHome)->OrbitingSpaceshipGroupsCount() == 0; }), 30);
    EXPECT_THAT(PlanetAt(EnemyHome)->Tasks(), IsEmpty());
    EXPECT_TRUE(PlayerOf(Enemy)->IsDefeated());
}

TEST_F(Planets, AChainWithoutAnEntryForTheStatusStops) {
    int changes = 0;
    // This planet is Alive and its only entry starts from Dying, so it must never change. The home
    // changes once and then finds no entry for Dying, which makes one change in total.
    PlanetAt(Free)->Setter().SetStatusSettings({{1, Dying, Dead}});
    Force(Home, {{1, Alive, Dying}});
    for (const int id : {Home, Free}) PlanetAt(id)->OnStatusChanged.Add(this, [&] { ++changes; });

    RunFor(5);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(PlanetAt(Home)->Status(), Dying);
}

TEST_F(Planets, AForcedChainInheritsTheTimeSpentAndRaisesNoDead) {
    Force(Free, {{60, Alive, Dying}});
    RunFor(5);
    Force(Free, {{7, Dying, Dead}});
    EXPECT_EQ(PlanetAt(Free)->Status(), Dying);
    // The 5 s spent under the first chain count towards the new one: 7 - 5 = 2 s are left.
    EXPECT_NEAR(SecondsUntilStatus(Free, Dead), 2, Frames3);

    // The planet is already Dead, so a chain that starts from Alive must not bring it back.
    Force(Free, {{1, Alive, Dying}});
    RunFor(2);
    EXPECT_EQ(PlanetAt(Free)->Status(), Dead);
}

// Victory

class Victory : public Planets {
protected:
    Victory() {
        // A fixture is constructed before SetUp runs, so the handler is in place when the battle
        // starts and no early verdict is missed.
        Level().OnLevelComplete.Add(this, [this](bool won) { verdicts.push_back(won); });
    }

    std::vector<bool> verdicts;
};

TEST_F(Victory, ComesOnceWhenTheLastEnemyHasNeitherPlanetsNorShips) {
    // Player_3 has no ships and loses its only planet here, which leaves Player_2 as the last
    // enemy.
    Arrive(ThirdHome, Human, 5);
    EXPECT_TRUE(PlayerOf(Third)->IsDefeated());

    Level().MoveSpaceshipGroup(Enemy, EnemyHome, Free);
    Arrive(EnemyHome, Human, 5);
    EXPECT_EQ(PlayerOf(Enemy)->PopulationLimit(), 0);
    EXPECT_THAT(verdicts, IsEmpty()) << "its ships are still flying";

    // The group can only be destroyed by naming the planet it orbits, so the test has to wait
    // until it has landed.
    ASSERT_LT(SecondsUntil([] { return Ships(Free, Enemy) > 0; }), 30);
    Destroy(Free, Enemy);
    EXPECT_THAT(verdicts, ElementsAre(true));
    EXPECT_TRUE(Level().IsLevelCompleted());

    // The battle is already decided, so a later defeat of the human must not add a second verdict.
    PlayerOf(Human)->Setter().SetIsDefeated(true);
    EXPECT_THAT(verdicts, ElementsAre(true));
}

TEST_F(Victory, TheHumansDefeatEndsTheBattleHoweverManyAreLeft) {
    // The human was not defeated before either, so this must not be taken for a result.
    PlayerOf(Human)->Setter().SetIsDefeated(false);
    Arrive(Home, Enemy, 40);
    EXPECT_THAT(verdicts, IsEmpty());

    // Forty ships wear down the home's ten, and losing them costs the human the only planet as
    // well. Two other players are still in the battle when it ends.
    ASSERT_LT(SecondsUntil([] { return Level().IsLevelCompleted(); }), 60);
    EXPECT_THAT(verdicts, ElementsAre(false));
    EXPECT_FALSE(Level().IsLevelPlaying());
}

}  // namespace
