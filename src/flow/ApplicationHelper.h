#pragma once

// The engine-wide settings that differ between the title scene and the game scene.
class ApplicationHelper {
public:
    static constexpr int TargetFrameRate = 60;
    static constexpr float ARRenderScale = 0.5f;
    static constexpr float DefaultRenderScale = 1;

    static void ConfigureForTitleScreen();
    // The screen stays awake, since a player may watch a battle for long without touching it.
    static void ConfigureForGameScene(bool lowResolution);
    static void SetRenderScale(float scale);
};
