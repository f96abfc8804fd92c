#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/settings/PlayerName.h"

class Planet;

// A development aid: a list of moves that it gives to the running level on request.
class MovementTester final : public Component {
public:
    struct TestMove {
        void Declare(Fields& fields);

        PlayerName playerName = PlayerName::None;
        Ref<Planet> fromPlanet;
        Ref<Planet> toPlanet;
    };

    void Declare(Fields& fields) override;

    void SetTestMoves(std::vector<TestMove> moves) { testMoves = std::move(moves); }
    int TestMovesCount() const { return static_cast<int>(testMoves.size()); }
    bool HasTestMoves() const { return !testMoves.empty(); }

    // From the last to the first.
    void ExecuteAllMoves() const;
    // A move from or to a planet that is gone is left out.
    void ExecuteMoveAtIndex(int moveIndex) const;

private:
    std::vector<TestMove> testMoves;
};
