/*
 * Binds the settings to their content names and finds a player's colour by a linear search.
 */
#include "foundation/settings/GlobalSettings.h"

#include "engine/content/Fields.h"

void GlobalSettings::PlayerColorSettings::Declare(Fields& fields) {
    fields.Required("playerName", playerName);
    fields.Required("playerColor", playerColor);
}

void GlobalSettings::Declare(Fields& fields) {
    fields.Add("population", population);
    fields.Add("maxPopulation", maxPopulation);
    fields.Add("initialSpaceshipsCount", initialSpaceshipsCount);
    fields.Add("humanPlayerName", humanPlayerName);
    fields.Add("playerColorSettings", playerColorSettings);
}

Color GlobalSettings::GetPlayerColor(PlayerName playerName) const {
    // The first match wins: if Player_2 is listed twice, the second colour is never read. Callers
    // cannot tell a missing player from an entry whose colour is Color::Clear.
    for (const PlayerColorSettings& entry : playerColorSettings) {
        if (entry.playerName == playerName) return entry.playerColor;
    }
    return Color::Clear;
}
