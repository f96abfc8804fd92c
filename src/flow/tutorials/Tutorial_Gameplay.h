#pragma once

#include <string>

#include "flow/tutorials/LevelTutorial.h"

class Planet;

// Teaches the first attack: a marker and a popup point at the player's planet and, once that is selected, at the
// enemy's. They go with the first order, and the step completes when the battle is decided, either way.
class Tutorial_Gameplay final : public LevelTutorial {
public:
    // Fills in every TutorialTexts::ColorTag, as #RRGGBB.
    static std::string SetPlayerColorInHintText(std::string targetString, Color color);

private:
    struct Target {
        Vec3 position{0};  // of the planet, under the world root
        Color color;
        std::string text;
    };

    static Target TargetAt(int planetId, const char* hint);

    void Begin() override;
    void Release() override;
    void ContinueTutorial();
    void PointAt(const Target& target);
    void StopPointing();

    void Dialog_OnLineEnd(int line);
    void Human_OnPlanetSelected(Planet* planet);
    void Human_OnExecuteMove();

    Ref<TutorialWorldSpaceObject> selectPlanetFX;
    Ref<TutorialWorldSpacePopup> popup;
    Target player, enemy;
    bool isAwaitingFirstMove = false;  // the player has selected a planet of their own
};
