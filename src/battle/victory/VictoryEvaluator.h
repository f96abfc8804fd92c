#pragma once

#include <memory>

#include "battle/victory/VictoryCondition.h"

enum class VictoryType { None, EnemyPlayersDefeated };

// Holds the victory condition of one level and relays its report. The report comes from inside the write that decided
// the battle, before that write's other effects are done.
class VictoryEvaluator final : public Tracked {
public:
    Event<bool> OnVictory;  // true when the human won

    void Initialize(VictoryType victoryType);
    void ForceOutcome(bool humanPlayerWon) { condition->TryRaiseOnConditionMet(humanPlayerWon); }

    bool IsVictoryConditionMet() const { return condition && condition->IsConditionMet(); }
    bool HasHumanPlayerWon() const { return condition && condition->HasHumanPlayerWon(); }

private:
    std::unique_ptr<VictoryCondition> condition;
};
