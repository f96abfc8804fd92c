/*
 * Defines the events that a dialog can answer, as enums for the fixed kinds and as strings for
 * those known by name, along with the switch for all dialogs.
 */
#pragma once

#include <string_view>

#include "engine/core/Enum.h"

namespace VX::Dialog {

class DialogFeatureFlags {
public:
    // While this is false, asking for a dialog only runs the caller's end callback.
    static constexpr bool DialogsEnabled = false;
};

// The events that are known by name.
class DialogConstants {
public:
    // DialogManager finds a level's hologram dialog by this text.
    static constexpr std::string_view HologramLevel = "HologramLevel";
    static constexpr std::string_view OnaBrisk_PointingAtRebels = "OnaBrisk_PointingAtRebels";
    static constexpr std::string_view Introducing_TarekVolund = "Introducing_TarekVolund";
    static constexpr std::string_view Attacking_TarekVolund = "Attacking_TarekVolund";
};

namespace Events {

// With None at -1 the real events count from 0: LevelStart is 0 and LevelDefeat is 2.
enum class DialogStandardEvents { None = -1, LevelStart, LevelVictory, LevelDefeat };
// Repeats the enum's members, so a new event has to be added to both.
ENUM_NAMES(DialogStandardEvents, None, LevelStart, LevelVictory, LevelDefeat)

enum class DialogPlanetEvents {
    None = -1,
    UnderAttack,
    AttackingEnemy,
    SuccessfullyDefended,
    Colonizing,
    Colonized,
    Lost,
    Dying,
    Dead
};
ENUM_NAMES(DialogPlanetEvents, None, UnderAttack, AttackingEnemy, SuccessfullyDefended, Colonizing, Colonized, Lost,
           Dying, Dead)

enum class DialogSpaceshipEvents {
    // Dialogs started by these or by planet events keep to their limit; standard events leave it
    // aside.
    None = -1,
    PlayerSpaceshipsSentToPlayerPlanet,
    PlayerSpaceshipsSentToEnemyPlanet,
    PlayerSpaceshipsSentToUnoccupiedPlanet
};
ENUM_NAMES(DialogSpaceshipEvents, None, PlayerSpaceshipsSentToPlayerPlanet, PlayerSpaceshipsSentToEnemyPlanet,
           PlayerSpaceshipsSentToUnoccupiedPlanet)

}  // namespace Events
}  // namespace VX::Dialog
