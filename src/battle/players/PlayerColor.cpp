/*
 * Reads the colour from the settings on each call and keeps no copy.
 */
#include "battle/players/PlayerColor.h"

#include "foundation/settings/GlobalSettings.h"
#include "foundation/settings/SettingsConnector.h"

Color PlayerColor(PlayerName player) {
    return SettingsConnector::Instance()->GlobalGameSettings()->GetPlayerColor(player);
}
