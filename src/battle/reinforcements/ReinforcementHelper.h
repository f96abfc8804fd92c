#pragma once

// Tells whether reinforcements may be offered, which takes an advertisement that is ready to be shown.
class ReinforcementHelper {
public:
    static constexpr int TutorialLevel = 1;

    static constexpr bool CanShowPanelOnLevel(int levelIndex) { return levelIndex > TutorialLevel; }
    static bool CanShowPanelWhenRestartingLevel();
    // Not in the tutorial, and not during the cooldown after a delivery.
    static bool CanShowPanelInGame();
};
