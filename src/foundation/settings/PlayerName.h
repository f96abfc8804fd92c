#pragma once

#include "engine/core/Enum.h"

// Who owns a planet, a fleet or a move. GlobalSettings says which one the human plays.
enum class PlayerName { None, Player_1, Player_2, Player_3, Player_4 };
ENUM_NAMES(PlayerName, None, Player_1, Player_2, Player_3, Player_4)
