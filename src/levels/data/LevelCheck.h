#pragma once

#include <string>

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

    // All of that, and what depends on the scene's settings: the templates, the behaviours, and who the human is.
    static std::string FindMistake(const LevelData* level);
};

}  // namespace VX::Level::Data
