#include <gmock/gmock.h>

#include <algorithm>
#include <span>

#include "flow/GameController.h"
#include "flow/GameManager.h"
#include "flow/GameStage.h"
#include "levels/LevelController.h"
#include "support/BattleTest.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using enum GameStage;

struct StageMove {
    GameStage from, to;
};

// Every way that the flow goes, the title screen's among them.
constexpr StageMove Allowed[] = {
    {Placement, Hologram}, {Hologram, Placement}, {Hologram, Start},   {Start, Battle},      {Start, Result},
    {Start, Leaving},      {Battle, Result},      {Battle, Start},     {Battle, Leaving},    {Result, Start},
    {Result, Leaving},     {Leaving, Start},      {Leaving, Hologram}, {Placement, Closing}, {Hologram, Closing},
    {Start, Closing},      {Battle, Closing},     {Result, Closing},   {Leaving, Closing},
};

// The shortcuts that only a fault would take.
constexpr StageMove Refused[] = {
    {Placement, Start}, {Placement, Battle},  {Hologram, Battle},  {Hologram, Result}, {Hologram, Leaving},
    {Start, Hologram},  {Battle, Hologram},   {Battle, Placement}, {Result, Battle},   {Result, Hologram},
    {Result, Result},   {Leaving, Result},    {Leaving, Battle},   {Battle, Battle},   {Closing, Hologram},
    {Closing, Closing}, {Closing, Placement}, {Start, Start},
};

bool Lists(std::span<const StageMove> moves, GameStage from, GameStage to) {
    return std::ranges::any_of(moves, [&](const StageMove& move) { return move.from == from && move.to == to; });
}

// Every pair of stages, so that a move that the table gains or loses fails the test.
TEST(GameStageTest, TheTableAllowsTheFlowsWaysAndNoOthers) {
    for (const StageMove& move : Refused) ASSERT_FALSE(Lists(Allowed, move.from, move.to)) << EnumName(move.from);

    for (const GameStage from : EnumValues<GameStage>()) {
        for (const GameStage to : EnumValues<GameStage>()) {
            EXPECT_EQ(GameStageMachine::Allows(from, to), Lists(Allowed, from, to))
                << EnumName(from) << " to " << EnumName(to);
        }
    }
}

TEST(GameStageTest, ARefusedMoveIsLoggedWithItsCauseAndStillMade) {
    CapturedLog log;
    GameStageMachine stage;
    EXPECT_TRUE(stage.Is(Placement));

    stage.Enter(Hologram, "placed");
    stage.Enter(Start, "tapped");
    EXPECT_THAT(log.TakeErrors(), IsEmpty());

    stage.Enter(Hologram, "a late arrival");
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("The game scene cannot go from stage Start to Hologram (a late arrival)"));
    EXPECT_EQ(stage.Current(), Hologram);

    stage.Skip(Battle);
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
    EXPECT_TRUE(stage.Is(Battle));
}

struct Stages : BattleTest {
    static GameStage Stage() { return GameManager::Instance()->Stage(); }

    const std::string Duel =
        "planets:\n- {id: 0, type: Planet_03_Moon, at: 0, owner: Player_1, ships: 30, start: true}\n"
        "- {id: 1, type: Planet_03_Moon, at: [20, 0, 0], owner: Player_2, ships: 20}\n";
};

// The way that tests and playtests fail on it: a refused move in the running scene is an error in the log. A tool's
// jump whose battle never begins is unchecked only until its level goes.
TEST_F(Stages, ARefusedMoveOfTheSceneIsLoggedOnceAJumpsLevelIsGone) {
    Load(Duel);
    EXPECT_EQ(Stage(), GameStage::Start);
    Level().UnloadLevel();

    // The satellite comes back as though a level had been left, from a start that nothing left.
    GameManager::Instance()->GameController()->ShowSatelliteFromBehindCamera();
    ASSERT_LT(SecondsUntil([] { return Stage() == GameStage::Hologram; }), 20);
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("The game scene cannot go from stage Start to Hologram (the satellite is back)"));
}

TEST_F(Stages, ALevelLoadedOutsideTheStartIsLogged) {
    Play(Duel);
    ASSERT_LT(SecondsUntil([] { return Stage() == GameStage::Battle; }), 20);

    Level().ReloadLevel();  // not through a restart, which goes back to the start
    EXPECT_THAT(log.TakeErrors(), ElementsAre("The game scene cannot load a level in stage Battle"));
}

}  // namespace
