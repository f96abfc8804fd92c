/*
 * Listens to every player's defeat and turns it into one outcome for the human.
 */
#include "battle/victory/VictoryConditionEnemyPlayersDefeated.h"

#include <algorithm>

#include "battle/players/PlayerController.h"
#include "levels/LevelController.h"

namespace {

const auto& Players() { return LevelController::Current()->PlayerController()->Data()->PlayersData(); }

}  // namespace

void VictoryConditionEnemyPlayersDefeated::Initialize() {
    for (const auto& record : Players()) {
        // The raw pointer stays valid only as long as the player's record does.
        record->OnIsDefeatedChanged.Add(this,
                                        [this, player = record.get()] { PlayerData_OnIsDefeatedChanged(player); });
    }
}

void VictoryConditionEnemyPlayersDefeated::PlayerData_OnIsDefeatedChanged(const PlayerData* player) {
    if (!player->IsDefeated()) return;

    // The human is checked first, so a defeat that leaves one enemy standing counts as a loss.
    // With a human and two enemies, the first enemy's fall leaves two players and decides nothing;
    // the second leaves one.
    if (PlayerDataExtension::IsHuman(player)) {
        TryRaiseOnConditionMet(false);
    } else if (std::ranges::count(Players(), false, &PlayerData::IsDefeated) == 1) {
        TryRaiseOnConditionMet(true);
    }
}
