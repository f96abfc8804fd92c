/*
 * Loads the list of players and their behaviours from content fields and looks a player's
 * behaviour up in it.
 */
#include "battle/ai/OAISettings.h"

#include "battle/ai/OAIBehaviour.h"
#include "battle/players/PerPlayer.h"
#include "engine/content/Fields.h"

void OAISettings::OAIPlayerBehaviour::Declare(Fields& fields) {
    fields.Required("playerName", playerName);
    fields.Add("behaviour", behaviour);
}

void OAISettings::Declare(Fields& fields) { fields.Add("playerBehaviours", playerBehaviours); }

const OAIBehaviour* OAISettings::GetPlayerBehaviour(PlayerName playerName) const {
    const OAIPlayerBehaviour* entry = FindPlayerEntry(playerBehaviours, playerName);
    // An entry whose behaviour is not set also gives null.
    return entry ? entry->behaviour.get() : nullptr;
}
