// The human's orders, the lines that mark them, and reinforcements.

#include "battle/planets/Planet.h"
#include "battle/players/PlayerHuman.h"
#include "battle/players/PlayerPlanetInputReceiver.h"
#include "battle/reinforcements/ReinforcementManager.h"
#include "battle/reinforcements/ReinforcementSettingsContainer.h"
#include "battle/reinforcements/ReinforcementSpawnPoint.h"
#include "engine/core/Time.h"
#include "engine/render/effects/GlowLine.h"
#include "engine/render/effects/Line.h"
#include "flow/GameManager.h"
#include "foundation/settings/SettingsConnector.h"
#include "levels/lines/MovementLineManager.h"
#include "support/BattleTest.h"

namespace {

using Marker = PlanetInfoOutline::State;

// Both homes are full, so that no ship is built.
constexpr std::string_view Planets = R"(
planets:
  - {id: 0, type: Planet_03_Moon, at: [-25, 0, 0], population: 10, owner: Player_1, ships: 10, start: true}
  - {id: 1, type: Planet_03_Moon, at: [0, 0, 0]}
  - {id: 2, type: Planet_03_Moon, at: [25, 0, 0], population: 10, owner: Player_2, ships: 10}
)";

// Taps enter at the input receiver on a planet's object and come out as events and orders of the
// human player, so the tests cover the route in between as well as the selector itself.
class OrderTest : public BattleTest {
protected:
    // The battle must be loaded before the handler is added, because the human player is reached
    // through the level. An event without a planet is stored as -1.
    OrderTest() {
        Play(Planets);
        Selector().TogglePlanetSelection(true);
        HumanPlayer().OnPlanetSelected.Add(
            this, [this](Planet* planet) { selections.push_back(planet ? planet->Data()->Id() : -1); });
    }

    static PlayerHuman& HumanPlayer() { return *Level().PlayerController()->GetPlayerHuman(); }
    static PlayerPlanetSelector& Selector() { return *HumanPlayer().PlanetSelector(); }
    static SceneObject& ObjectOf(int id) { return *Level().PlanetController()->GetPlanet(id)->Object(); }
    static void Tap(int id) { Need<PlayerPlanetInputReceiver>(&ObjectOf(id))->OnPlanetClicked(id); }
    // Inactive children are searched too, so a hidden outline can still be asked for its state.
    static Marker MarkerOf(int id) {
        return ObjectOf(id).GetInChildren<PlanetInfoOutline>(Inactive::Include)->CurrentState();
    }
    // Inactive children are skipped here, so null means that no line is showing at the moment, not
    // that none exists.
    static GlowLine* ShowingLine() {
        return GameManager::Instance()->MovementLineManager()->Object()->GetInChildren<GlowLine>();
    }

    std::vector<int> selections;
};

TEST_F(OrderTest, TwoTapsSendTheGroupAndMarkTheTarget) {
    Tap(0);
    EXPECT_EQ(MarkerOf(0), Marker::Selected);
    // Fetched before the second tap: once the order is given, the group no longer orbits planet 0
    // and could not be looked up there.
    SpaceshipGroupData* group = GroupAt(0, Human);
    Tap(2);
    EXPECT_EQ(group->TargetPlanetId(), 2);
    EXPECT_EQ(MarkerOf(0), Marker::Unselected);
    EXPECT_EQ(MarkerOf(2), Marker::Punched);
    // The 0 comes from the first tap, the -1 from the selection being cleared once the order is
    // out.
    EXPECT_EQ(selections, (std::vector{0, -1}));
    EXPECT_FALSE(Selector().IsAnyPlanetSelected() || Selector().IsAnyPlanetConnected());
}

TEST_F(OrderTest, ASourceNeedsTheHumansShipsForAsLongAsItIsSelected) {
    Tap(2);
    // The human has no ships at planet 2 yet, so the tap must not make it a source and the events
    // carry no planet.
    EXPECT_EQ(selections, (std::vector{-1, -1}));

    Arrive(2, Human, 5);
    for (int tap = 0; tap < 3; ++tap) Tap(2);
    EXPECT_EQ(Selector().SelectedPlanetId(), 2);
    selections.clear();
    // No tap follows. Losing the ships must by itself drop the selection, raise one event without
    // a planet and reset the marker.
    Destroy(2, Human);
    EXPECT_EQ(selections, std::vector{-1});
    EXPECT_EQ(MarkerOf(2), Marker::Unselected);
}

TEST_F(OrderTest, WithSelectionOffATapIsOnlyReported) {
    Planet* clicked = nullptr;
    HumanPlayer().OnPlanetClicked.Add(this, [&](Planet* planet) { clicked = planet; });
    Tap(0);
    Selector().TogglePlanetSelection(false);
    Tap(1);
    EXPECT_EQ(clicked->Data()->Id(), 1);
    // Planet 0 was selected before the switch went off and stays so, yet the tap on planet 1 must
    // not complete an order: the ten ships remain.
    EXPECT_EQ(Selector().SelectedPlanetId(), 0);
    EXPECT_EQ(Ships(0, Human), 10);
}

TEST_F(OrderTest, APlanetThatDiesIsNoLongerTheSelection) {
    Arrive(1, Human, 200);
    Tap(1);
    Level().PlanetController()->ForcePlanetStatusSettings(1, {{1, PlanetStatus::Dying, PlanetStatus::Dead}});
    // The wait is for the planet's object to go, not just for its status. An assertion is used
    // because the next tap proves nothing while the old selection can still be valid.
    ASSERT_LT(SecondsUntil([] { return !Level().PlanetController()->GetPlanet(1); }), 10);
    Tap(0);
    EXPECT_EQ(Selector().SelectedPlanetId(), 0);
}

TEST_F(OrderTest, ALineFollowsItsPlanetsDuringAPauseAndLetsGoOfThem) {
    // The baseline is taken before the first line exists, so a handler left behind by a line shows
    // up as a higher count at the end.
    const int subscribers = PlanetAt(1)->OnPositionChanged.Count();
    Level().MoveSpaceshipGroup(Enemy, 2, 1);
    // With the time scale at zero the battle stands still, but the line must still appear, follow
    // its planets and vanish.
    Time::SetScale(0);
    RunFor(1.3f);
    GlowLine* line = ShowingLine();
    ASSERT_TRUE(line);
    const float fullWidth = line->Width();
    EXPECT_GT(fullWidth, 0);
    PlanetAt(1)->Setter().SetPosition({0, 5, 0});
    EXPECT_EQ(line->StartPoint(), Vec3(25, 0, 0));
    EXPECT_EQ(line->EndPoint(), Vec3(0, 5, 0));
    // Together with the 1.3 s already run, a line is visible for about 2.6 s of unscaled time.
    EXPECT_NEAR(SecondsUntil([] { return !ShowingLine(); }), 1.3f, 0.05f);

    Level().MoveSpaceshipGroup(Enemy, 2, 1);
    RunFor(1.3f);
    // Measured at the same age as the first line, so an equal width shows that nothing of the
    // earlier run carries over.
    EXPECT_EQ(ShowingLine()->Width(), fullWidth);
    GameManager::Instance()->MovementLineManager()->HideLinesImmediately();
    EXPECT_FALSE(ShowingLine());
    EXPECT_EQ(PlanetAt(1)->OnPositionChanged.Count(), subscribers);
}

class ReinforcementTest : public BattleTest {
protected:
    // The text follows the key directly, so it must begin with a space for an inline list or a
    // line break for a block list.
    void PlayWith(std::string_view points) {
        Play(fmt::format("{}reinforcements:{}", Planets, points));
        Manager().AnimateIn();
    }

    static ReinforcementManager& Manager() { return *Level().ReinforcementManager(); }
    static auto Points() { return GameManager::InstanceTransform()->GetAllInChildren<ReinforcementSpawnPoint>(); }
};

TEST_F(ReinforcementTest, ARewardIsDeliveredWithItsLastGroupAndThenCoolsDown) {
    int received = 0;
    int ready = 0;
    // These events are static and do not depend on a loaded level, so the handlers can be in place
    // before the battle starts.
    ReinforcementManager::OnAllReinforcementReceived.Add(this, [&] { ++received; });
    ReinforcementManager::OnReadyForNextReinforcement.Add(this, [&] { ++ready; });
    PlayWith(R"(
  - {owner: Player_1, at: [-25, 0, 20], target: 0, ships: 10, arrives: 6, reward: true}
  - {owner: Player_1, at: [-25, 0, -20], target: 0, ships: 5, arrives: 10, reward: true}
  - {owner: Player_2, at: [25, 0, 20], target: 2, ships: 12, arrives: 1, reward: true})");
    // The result is the largest sum for a single owner: 10 + 5 = 15 for Player_1 against 12 for
    // Player_2.
    EXPECT_EQ(Manager().CountMaxNumberOfUnitsForOneOwner(), 15);
    // Reward points wait until they are called for. Points without the flag, as in the next test,
    // exist as soon as PlayWith returns.
    EXPECT_TRUE(Points().empty());

    ReinforcementManager::CallForReinforcement();
    Manager().CreateReinforcementSpawnPoints();
    RunFor(6);
    // Groups come 2 s after their arrival time, so the human's last one is due at 10 + 2 = 12 s,
    // and 6 s is half of that. The enemy's 12 ships are already there: 10 + 12 = 22.
    EXPECT_NEAR(Manager().ReinforcementProgress(), 0.5f, 0.01f);
    EXPECT_EQ(PlayerOf(Enemy)->Population(), 22);
    EXPECT_FALSE(Manager().WasReinforcementsUsed());
    // The enemy's delivery did not count as use. The human's first group does, at 6 + 2 = 8 s.
    EXPECT_NEAR(SecondsUntil([] { return Manager().WasReinforcementsUsed(); }), 2, 0.05f);
    EXPECT_NEAR(SecondsUntil([&] { return received == 1; }), 4, 0.05f);
    EXPECT_FALSE(ReinforcementManager::HasReinforcement());

    EXPECT_NEAR(SecondsUntil([] { return Points().empty(); }), 10, 0.05f);
    const int cooldown = SettingsConnector::Instance()->ReinforcementSettingsContainer()->CooldownDuration();
    // The cooldown runs from the last delivery, and 10 s of it went by while the points
    // disappeared.
    EXPECT_NEAR(SecondsUntil([&] { return ready == 1; }), cooldown - 10, 0.1f);
    EXPECT_FALSE(Manager().IsCoolingDown());
    EXPECT_EQ(Ships(0, Human), 25);
}

TEST_F(ReinforcementTest, TheLineOfATurnedPointEndsAtItsMovingPlanet) {
    PlayWith(" [{owner: Player_3, at: [5, 3, 20], rotation: [10, 140, 0], target: 1}]");
    PlanetAt(1)->Setter().SetPosition({2, 0, -3});
    const Line* line = Points().at(0)->Object()->GetInChildren<Line>();
    // The line stores its points in its own space and the planet's position is relative to the
    // game manager, so both are converted to world space before they are compared.
    EXPECT_TRUE(IsNear(line->Object()->PointToWorld(line->Position(1)),
                       GameManager::InstanceTransform()->PointToWorld({2, 0, -3})));
}

TEST_F(ReinforcementTest, AGroupForADeadPlanetGoesToItsNeighbour) {
    // From this point planet 2 is 25 away and planet 0 about 40, while both are equally far from
    // planet 1. The seven ships should therefore join the ten at planet 2.
    PlayWith(" [{owner: Player_2, at: [10, 0, 20], target: 1, ships: 7}]");
    PlanetAt(1)->Setter().SetStatus(PlanetStatus::Dead);
    EXPECT_LT(SecondsUntil([] { return Ships(2, Enemy) == 17; }), 25);
}

TEST_F(ReinforcementTest, AnUnloadStopsAPointThatIsDueInTheSameFrame) {
    PlayWith(" [{owner: Player_2, at: [10, 0, 20], target: 1, arrives: 0}]");
    Level().UnloadLevel();
    // The point was due at once, so these frames give one that survived the unload its chance to
    // act.
    Step(2);
    EXPECT_TRUE(Points().empty());
}

}  // namespace
