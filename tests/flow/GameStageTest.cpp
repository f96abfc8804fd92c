#include <gmock/gmock.h>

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
    bool allowed;
};

// The flow's own ways, and the shortcuts that only a fault would take.
constexpr StageMove Moves[] = {
    {Placement, Hologram, true}, {Hologram, Placement, true}, {Hologram, Start, true},    {Start, Battle, true},
    {Start, Result, true},       {Battle, Result, true},      {Battle, Start, true},      {Battle, Leaving, true},
    {Result, Start, true},       {Result, Leaving, true},     {Leaving, Start, true},     {Leaving, Hologram, true},
    {Placement, Closing, true},  {Result, Closing, true},     {Leaving, Closing, true},

    {Placement, Start, false},   {Placement, Battle, false},  {Hologram, Battle, false},  {Hologram, Result, false},
    {Hologram, Leaving, false},  {Start, Hologram, false},    {Battle, Hologram, false},  {Battle, Placement, false},
    {Result, Battle, false},     {Result, Hologram, false},   {Result, Result, false},    {Leaving, Result, false},
    {Leaving, Battle, false},    {Battle, Battle, false},     {Closing, Hologram, false}, {Closing, Closing, false},
};

TEST(GameStageTest, TheTableAllowsTheFlowsWaysAndNoOthers) {
    for (const StageMove& move : Moves) {
        EXPECT_EQ(GameStageMachine::Allows(move.from, move.to), move.allowed)
            << EnumName(move.from) << " to " << EnumName(move.to);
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
