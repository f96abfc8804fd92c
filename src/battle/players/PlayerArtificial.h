#pragma once

#include "battle/ai/OAIAgent.h"
#include "battle/players/Player.h"

// A computer opponent: it gives the orders that its agent asks for, until it is defeated.
class PlayerArtificial final : public Player {
public:
    void Initialize(::PlayerData* record) override;
    void Execute();
    void Dispose() override;

private:
    OAIAgent aiAgent;
};
