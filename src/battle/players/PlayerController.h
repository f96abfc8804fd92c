#pragma once

#include <memory>
#include <vector>

#include "battle/players/Player.h"
#include "battle/players/PlayerDataManager.h"

class PlayerArtificial;
class PlayerHuman;

// Owns the players of the loaded level. It hands their orders to the level, and marks a player defeated once it has
// neither ships nor planets.
class PlayerController final : public Tracked {
public:
    // Makes the records. The players themselves follow when the planets exist.
    void Initialize() { data.Initialize(); }
    void CreatePlayers();
    void Execute();
    void Dispose();

    PlayerDataManager* Data() { return &data; }
    PlayerHuman* GetPlayerHuman() const { return human; }  // null until the players exist

private:
    void AddPlayer(std::unique_ptr<Player> player, PlayerData* record);
    void Player_OnExecuteMove(PlayerName playerName, int fromPlanetId, int toPlanetId);

    PlayerDataManager data;
    std::vector<std::unique_ptr<Player>> players;
    std::vector<PlayerArtificial*> artificialPlayers;
    PlayerHuman* human = nullptr;
};
