/*
 * Joins the agent's move requests to the player's own order event, and lets the agent act only
 * while the record is undefeated.
 */
#include "battle/players/PlayerArtificial.h"

void PlayerArtificial::Initialize(::PlayerData* record) {
    Player::Initialize(record);
    aiAgent.OnMoveRequest.Add(this, &PlayerArtificial::ExecuteMove);
    aiAgent.Initialize(record);
}

void PlayerArtificial::Execute() {
    if (!playerData->IsDefeated()) aiAgent.Execute();
}

void PlayerArtificial::Dispose() {
    Player::Dispose();
    aiAgent.OnMoveRequest.RemoveAll(this);
    aiAgent.Dispose();
}
