/*
 * Compares with >=, since losing planets can leave more ships than the limit; 0 of 0 also counts
 * as reached.
 */
#include "battle/players/PlayerData.h"

#include "battle/players/HumanPlayerName.h"

bool PlayerDataExtension::HasReachedPopulationLimit(const PlayerData* player) {
    return player->Population() >= player->PopulationLimit();
}

bool PlayerDataExtension::IsHuman(const PlayerData* player) { return player->Name() == HumanPlayerName(); }
