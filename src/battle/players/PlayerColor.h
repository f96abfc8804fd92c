#pragma once

#include "engine/core/Math.h"
#include "foundation/settings/PlayerName.h"

// The player's colour in the scene's settings.
Color PlayerColor(PlayerName player);
