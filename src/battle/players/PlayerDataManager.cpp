/*
 * Builds the records from the level's present player names and its planets, then serves as the
 * lookup by name. Writes go through each record's setter, so those who observe the record hear of
 * them.
 */
#include "battle/players/PlayerDataManager.h"

#include <algorithm>

#include "battle/planets/PlanetController.h"
#include "levels/LevelController.h"

void PlayerDataManager::Initialize() {
    const LevelController* level = LevelController::Current();
    for (PlayerName name : LevelControllerExtensions::GetPresentPlayerNames(level)) {
        // The setter refers to the record itself, which stays in place when the list of pointers
        // grows.
        IPlayerDataSetter setter = playersData.emplace_back(std::make_shared<PlayerData>())->Setter();
        setter.SetName(name);
        // The record is new and has no listeners yet, so not even a limit of 0 can mark the player
        // defeated here.
        setter.SetPopulationLimit(level->PlanetController()->Data()->CountTotalPopulation(name));
    }
}

std::vector<PlayerName> PlayerDataManager::GetPlayerNames() const {
    std::vector<PlayerName> names;
    names.reserve(playersData.size());
    for (const auto& player : playersData) names.push_back(player->Name());
    return names;
}

PlayerData* PlayerDataManager::GetPlayerData(PlayerName playerName) const {
    const auto found = std::ranges::find(playersData, playerName, &PlayerData::Name);
    return found == playersData.end() ? nullptr : found->get();
}

void PlayerDataManager::SetPopulation(PlayerName playerName, int population) {
    if (PlayerData* player = GetPlayerData(playerName)) player->Setter().SetPopulation(population);
}

void PlayerDataManager::SetPopulationLimit(PlayerName playerName, int populationLimit) {
    if (PlayerData* player = GetPlayerData(playerName)) player->Setter().SetPopulationLimit(populationLimit);
}

// A name without a record gives false, as if there were still room.
bool PlayerDataManager::HasReachedPopulationLimit(PlayerName playerName) const {
    const PlayerData* player = GetPlayerData(playerName);
    return player && PlayerDataExtension::HasReachedPopulationLimit(player);
}
