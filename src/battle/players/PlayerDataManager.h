#pragma once

#include <memory>
#include <vector>

#include "battle/players/PlayerData.h"

// Holds one record for each player present in the loaded level. A name without a record is passed over.
class PlayerDataManager {
public:
    // Makes the records, each with the population limit of the planets that the player starts with.
    void Initialize();

    const std::vector<std::shared_ptr<PlayerData>>& PlayersData() const { return playersData; }
    std::vector<PlayerName> GetPlayerNames() const;
    PlayerData* GetPlayerData(PlayerName playerName) const;  // null when absent

    void SetPopulation(PlayerName playerName, int population);
    void SetPopulationLimit(PlayerName playerName, int populationLimit);
    bool HasReachedPopulationLimit(PlayerName playerName) const;

private:
    std::vector<std::shared_ptr<PlayerData>> playersData;
};
