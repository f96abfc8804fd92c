#pragma once

#include "foundation/settings/PlayerName.h"

// The name that the human plays under, from the scene's global settings.
PlayerName HumanPlayerName();
