#pragma once

#include "battle/ai/OAIContext.h"
#include "battle/ai/OAIEvaluator.h"
#include "engine/core/Event.h"

class OAIBehaviour;
struct OAIActionResult;

// The mind of one computer player. At random intervals of scaled time it looks at the battle, picks its behaviour's
// best action, and asks for that action's move.
class OAIAgent {
public:
    Event<int, int> OnMoveRequest;  // the ids of the source and the target

    void Initialize(const PlayerData* playerData);
    void Execute();
    void Dispose();

    bool IsActionTime() const;
    // The level's own choice for that player, or else the game's.
    static const OAIBehaviour* GetDesiredBehaviour(PlayerName playerName);

private:
    void UpdateExecutionTime();
    void RaiseOnMoveRequest(const OAIActionResult& result) const;

    const OAIBehaviour* agentBehaviour = nullptr;
    OAIContext agentContext;
    OAIEvaluator agentEvaluator;
    double nextExecutionTime = 0;
};
