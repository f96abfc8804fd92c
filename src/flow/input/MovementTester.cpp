/*
 * Replays a list of ship movements, set in content or by code, by passing the planets' ids to the
 * current level.
 */
#include "flow/input/MovementTester.h"

#include "battle/planets/Planet.h"
#include "engine/content/Fields.h"
#include "levels/LevelController.h"

void MovementTester::TestMove::Declare(Fields& fields) {
    fields.Required("playerName", playerName);
    fields.Add("fromPlanet", fromPlanet);
    fields.Add("toPlanet", toPlanet);
}

void MovementTester::Declare(Fields& fields) { fields.Add("testMoves", testMoves); }

void MovementTester::ExecuteAllMoves() const {
    // An empty list starts at -1 and runs nothing.
    for (int index = TestMovesCount() - 1; index >= 0; --index) ExecuteMoveAtIndex(index);
}

void MovementTester::ExecuteMoveAtIndex(int moveIndex) const {
    // at() throws on an index outside the list.
    const TestMove& move = testMoves.at(moveIndex);
    if (!move.fromPlanet || !move.toPlanet) return;
    LevelController::Current()->MoveSpaceshipGroup(move.playerName, move.fromPlanet->Data()->Id(),
                                                   move.toPlanet->Data()->Id());
}
