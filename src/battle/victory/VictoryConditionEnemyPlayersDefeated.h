#pragma once

#include "battle/victory/VictoryCondition.h"

class PlayerData;

// The human loses by being defeated, and wins by being the last player left.
class VictoryConditionEnemyPlayersDefeated final : public VictoryCondition {
public:
    void Initialize() override;

private:
    void PlayerData_OnIsDefeatedChanged(const PlayerData* player);
};
