#pragma once

#include <string>
#include <string_view>

#include "engine/core/Translation.h"

// What the tutorials say. All of it is translated at the first lookup, and stays so for the run.
class TutorialTexts {
public:
    static constexpr const char* ARTapHint = Translatable("Tap the hologram to confirm world placement");
    static constexpr const char* ARDragHint = Translatable("Drag up to adjust your game's position");
    static constexpr const char* ScaleUpHint = Translatable("Pinch outwards to increase the size of your game");
    static constexpr const char* ScaleDownHint = Translatable("Pinch inwards to decrease the size of your game");
    static constexpr const char* NonARDragHint = Translatable("Drag across the screen to adjust the camera's position");
    static constexpr const char* HoldToZoomInHint =
        Translatable("Hold the Change View button and select any planet to get a closer look");
    static constexpr const char* TapToZoomOutHint = Translatable("Tap the Change View button to view the whole level");
    static constexpr std::string_view ColorTag = "ADD_COLOR_HERE";
    static constexpr const char* SelectPlayerPlanetHint =
        Translatable("Select <color=ADD_COLOR_HERE>your planet</color>");
    static constexpr const char* AttackEnemyPlanetHint = Translatable("Attack <color=ADD_COLOR_HERE>the enemy</color>");

    // A message that is none of the hints is returned as it is...
    static std::string GetLocalizedMessage(std::string_view targetMessage);
    // ...or gives way to a second one.
    static std::string GetLocalizedMessage(std::string_view targetMessage, std::string_view optionalMessage);
};
