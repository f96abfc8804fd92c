#pragma once

#include "engine/core/Enum.h"

enum class GameMode { None, Campaign, QuickBattle, Multiplayer };  // multiplayer is only announced
ENUM_NAMES(GameMode, None, Campaign, QuickBattle, Multiplayer)

enum class XRMode { AR, NonAR };
ENUM_NAMES(XRMode, AR, NonAR)

// The two choices made on the title screen. They last for the run and are not stored; until the player has picked,
// they are None and NonAR.
class GameConfig {
public:
    static GameMode SelectedGameMode();
    static XRMode SelectedXRMode();
    static void SetSelectedGameMode(GameMode gameMode);
    static void SetSelectedXRMode(XRMode xrMode);
};

class GameConfigExtensions {
public:
    static constexpr bool IsCampaign(GameMode gameMode) { return gameMode == GameMode::Campaign; }
    static constexpr bool IsQuickBattle(GameMode gameMode) { return gameMode == GameMode::QuickBattle; }
    static constexpr bool IsMultiplayer(GameMode gameMode) { return gameMode == GameMode::Multiplayer; }
    static constexpr bool IsAR(XRMode xrMode) { return xrMode == XRMode::AR; }
    static constexpr bool IsNonAR(XRMode xrMode) { return xrMode == XRMode::NonAR; }
};
