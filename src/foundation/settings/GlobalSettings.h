#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/Math.h"
#include "foundation/settings/PlayerName.h"

// Who the human is, and the colour of each player.
class GlobalSettings final : public Asset {
public:
    struct PlayerColorSettings {
        void Declare(Fields& fields);

        PlayerName playerName = PlayerName::None;
        Color playerColor;
    };

    void Declare(Fields& fields) override;

    int Population() const { return population; }
    int MaxPopulation() const { return maxPopulation; }
    int InitialSpaceshipsCount() const { return initialSpaceshipsCount; }
    PlayerName HumanPlayerName() const { return humanPlayerName; }
    // The player's first entry; all zeros for a player without one.
    Color GetPlayerColor(PlayerName playerName) const;

private:
    int population = 60;
    int maxPopulation = 90;
    int initialSpaceshipsCount = 20;
    PlayerName humanPlayerName = PlayerName::Player_1;
    std::vector<PlayerColorSettings> playerColorSettings;
};
