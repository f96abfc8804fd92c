/*
 * Asks the settings on each call and keeps no copy of the name.
 */
#include "battle/players/HumanPlayerName.h"

#include "foundation/settings/GlobalSettings.h"
#include "foundation/settings/SettingsConnector.h"

PlayerName HumanPlayerName() { return SettingsConnector::Instance()->GlobalGameSettings()->HumanPlayerName(); }
