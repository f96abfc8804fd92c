/*
 * Creates the condition that fits the victory type and passes its outcome on; for other types the
 * condition stays null and both queries answer false.
 */
#include "battle/victory/VictoryEvaluator.h"

#include "battle/victory/VictoryConditionEnemyPlayersDefeated.h"

void VictoryEvaluator::Initialize(VictoryType victoryType) {
    if (victoryType != VictoryType::EnemyPlayersDefeated) return;

    condition = std::make_unique<VictoryConditionEnemyPlayersDefeated>();
    condition->OnConditionMet.Add(this, [this](bool humanPlayerWon) { OnVictory(humanPlayerWon); });
    condition->Initialize();
}
