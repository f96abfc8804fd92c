/*
 * Builds a player for each record and passes their orders on to the current level. The human's
 * record gets a PlayerHuman and the others a PlayerArtificial, which acts on each Execute. Every
 * order arrives through OnExecuteMove, whichever kind of player gave it.
 */
#include "battle/players/PlayerController.h"

#include "battle/players/PlayerArtificial.h"
#include "battle/players/PlayerHuman.h"
#include "levels/LevelController.h"

namespace {

void TryMarkPlayerAsDefeated(PlayerData* player) {
    // Both must be zero. With 0 ships and a limit of 10 the player still holds planets, and with 5
    // ships and a limit of 0 it still has a fleet.
    if (player->Population() == 0 && player->PopulationLimit() == 0) player->Setter().SetIsDefeated(true);
}

}  // namespace

void PlayerController::CreatePlayers() {
    for (const auto& record : data.PlayersData()) {
        if (PlayerDataExtension::IsHuman(record.get())) {
            auto player = std::make_unique<PlayerHuman>();
            // The plain pointer is taken before the move. It stays good because the list then owns
            // the same object.
            human = player.get();
            AddPlayer(std::move(player), record.get());
        } else {
            auto opponent = std::make_unique<PlayerArtificial>();
            artificialPlayers.push_back(opponent.get());
            AddPlayer(std::move(opponent), record.get());
        }

        // Only a change can defeat a player: one that waits for its first reinforcement starts with nothing.
        const auto tryMarkAsDefeated = [player = record.get()] { TryMarkPlayerAsDefeated(player); };
        record->OnPopulationChanged.Add(this, tryMarkAsDefeated);
        record->OnPopulationLimitChanged.Add(this, tryMarkAsDefeated);
    }
}

void PlayerController::AddPlayer(std::unique_ptr<Player> player, PlayerData* record) {
    player->OnExecuteMove.Add(this, &PlayerController::Player_OnExecuteMove);
    player->Initialize(record);
    players.push_back(std::move(player));
}

void PlayerController::Execute() {
    for (auto opponent = artificialPlayers.rbegin(); opponent != artificialPlayers.rend(); ++opponent)
        (*opponent)->Execute();
}

void PlayerController::Dispose() {
    for (const auto& player : players) player->Dispose();
}

void PlayerController::Player_OnExecuteMove(PlayerName playerName, int fromPlanetId, int toPlanetId) {
    LevelController::Current()->MoveSpaceshipGroup(playerName, fromPlanetId, toPlanetId);
}
