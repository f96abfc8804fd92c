#pragma once

#include "battle/players/PlayerData.h"

// One side of a battle, human or computer. All that it can do is order a group from one planet to another.
class Player : public Tracked {
public:
    Event<PlayerName, int, int> OnExecuteMove;  // the player's name, and the ids of the source and the target

    virtual void Initialize(::PlayerData* record) { playerData = record; }
    virtual void Dispose() { playerData = nullptr; }

    ::PlayerData* PlayerData() const { return playerData; }

protected:
    Player() = default;

    void ExecuteMove(int fromPlanetId, int toPlanetId) const {
        OnExecuteMove(playerData->Name(), fromPlanetId, toPlanetId);
    }

    Ref<::PlayerData> playerData;
};
