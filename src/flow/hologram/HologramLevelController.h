#pragma once

#include <memory>

#include "flow/hologram/HologramLevelPlanetSpawner.h"
#include "flow/hologram/HologramLevelReinforcementsHandler.h"
#include "flow/input/OnScreenGestureHandler.h"

namespace VX::Level::Data {
class LevelData;
}

// The stage before a battle: it shows a level as a hologram, and a tap on any of its planets asks for the start. While
// the level loads, each real planet takes its hologram's place.
class HologramLevelController final : public Tracked {
public:
    Event<> OnHologramLevelGoingToBeShown;
    Event<> OnHologramLevelShown;
    Event<int> OnPlayerHologramPlanetTapped;            // the level's index, after its cut-scene; 0 for a quick battle
    Event<float, float> OnPlayerHologramPlanetPinched;  // in centimetres, and in pixels
    Event<Vec2, Vec2> OnPlayerHologramPlanetDragged;    // the place on the screen, and the movement
    Event<> OnPlayHologramPlanetTouchFinished;
    Event<> OnHologramLevelPreparingForGameStart;

    void Initialize();
    void ExecuteHologramLevel();
    void Dispose();

    // With the scanner's wave, and taking input. A campaign level that is shown already stays as it is.
    void ShowHologramLevel(int levelIndex);
    void ShowHologramLevelForNextLevel();
    void ShowHologramLevelGenerated();
    // At once, and deaf to input: the level is loaded right away.
    void ShowCurrentHologramLevelForGameRestart(int level);
    void ShowCurrentHologramLevelForGameRestart();

    void PrepareForGameStart();
    void HideHologramPlanetById(int id) { planetSpawner.HideHologramPlanetById(id); }
    void AnimateOutCurrentLevel();
    void UnloadCurrentLevelAndVisualsInstantly();

    void SpawnMainHologramPlanet(bool showModel, bool showCoreFX) {
        planetSpawner.SpawnMainHologramPlanet(showModel, showCoreFX);
    }
    // These three do nothing, or give null, while there is no main planet.
    void ShowMainHologramPlanetModel();
    void ToggleMainHologramPlanetGlitchFX(bool enable);
    SceneObject* MainPlanetTransform() const;

    void ShowStartLevelHint();
    // The words that ask for a tap, both the quiet ones and the hint; the wave and the planets stay.
    void HideStartPrompts();
    void SpawnRewardReinforcementsIndicators();
    void TogglePinchDetection(bool toggle) { onScreenGestureHandler.TogglePinchDetection(toggle); }
    void TogglePlanetInputDetection(bool enable) { planetInputDetectionEnabled = enable; }
    bool IsPlanetInputDetectionEnabled() const { return planetInputDetectionEnabled; }

    bool IsHologramLevelActive() const { return currentLevelData != nullptr; }
    int LoadLevelIndex() const { return loadLevelIndex; }  // 0 for none, and for a quick battle
    const std::vector<Ref<HologramPlanet>>& Planets() const { return planetSpawner.ActivePlanets(); }

private:
    void ShowCampaignLevel(int levelIndex, bool instantly);
    void Show(std::shared_ptr<VX::Level::Data::LevelData> level, int levelIndex, bool instantly);
    void Unload();
    void PlanetSpawner_OnHologramPlanetTapped();
    void TryShowReinforcementsSpawnerPointForPlanet(const PlanetData* planetData);

    std::shared_ptr<VX::Level::Data::LevelData> currentLevelData;
    int loadLevelIndex = 0;
    bool planetInputDetectionEnabled = false;
    bool isLevelShowingInstantly = false;

    Ref<SceneObject> startLevelHint;
    HologramLevelPlanetSpawner planetSpawner;
    HologramLevelReinforcementsHandler reinforcementsHandler;
    OnScreenGestureHandler onScreenGestureHandler;  // for pinching only
};
