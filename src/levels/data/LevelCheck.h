#pragma once

#include <string>

#include "battle/planets/PlanetType.h"
#include "foundation/settings/PlayerName.h"

namespace VX::Level::Data {

class LevelData;

// Finds what would keep a level from being played to an end. Each function words the first mistake that it finds, and
// gives an empty text when there is none.
class LevelCheck {
public:
    // What the level shows by itself. These are checked with the rest of the content.
    static std::string FindPlanetMistake(const LevelData* level);
    static std::string FindReinforcementMistake(const LevelData* level);
    static std::string FindEndSequenceMistake(const LevelData* level);

    // Whether the settings as content gives them have what a name in a level stands for: a planet's template, a
    // ring's textures, or the template of an owner's reinforcements.
    static std::string FindPlanetTypeMistake(PlanetType type);
    static std::string FindRingMistake(PlanetRingType ring);
    static std::string FindReinforcementOwnerMistake(PlayerName owner);

    // All of that, and what depends on the scene's settings: the templates, the behaviours, and who the human is.
    static std::string FindMistake(const LevelData* level);
};

}  // namespace VX::Level::Data
