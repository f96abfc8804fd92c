#pragma once

// What the level viewer shows in place of a level's planets and spawn points. The game uses none of it.

#include <memory>
#include <span>
#include <vector>

#include "battle/planets/PlanetData.h"
#include "engine/scene/Component.h"
#include "levels/data/SkyboxType.h"

class Line;
class Material;
class Renderer;
class Text3D;

struct LevelPlanetMarkerConstants {
    static constexpr const char* NotConfiguredText = "Not Configured";
    static constexpr const char* PlanetMarkerStartingText = "-> ";
    static constexpr const char* PlanetMarkerNameText = "Planet: ";
    static constexpr const char* InfoFullFormat = "<b>{0}</b>\nPopulation: {1}\nSpaceships [{2}]";
    static constexpr const char* InfoFullFormatAndStartingPlanet =
        "<color=#ff0000ff><size=166><b>Starting Planet</b></size></color>\n\n<b>{0}</b>\nPopulation: {1}\nSpaceships "
        "[{2}]";
    static constexpr const char* InfoPartialFormat = "<b>{0}</b>\nPopulation: {1}";
    static constexpr const char* InfoDynamicStatus = "<color=#ff0000ff><b>[ {0} ]</b>\n\n<size=500>☠</size></color>\n";
};

// Whether the viewer's camera frames the level and follows the mouse, and else where it stands.
class LevelBuilderCamera final : public Component {
public:
    void Declare(Fields& fields) override;

    bool followsSceneView = true;
    Vec3 defaultPosition{0, 16, -22};
    Vec3 defaultRotation{25, 0, 0};
};

class LevelBuilderSkyboxController final : public Component {
public:
    void Declare(Fields& fields) override;
    void SetSkybox(SkyboxType type);

private:
    Ref<Renderer> skyboxRenderer;
};

// A marker's floating text, which faces the camera.
class LevelMarkerInfo : public Component {
public:
    void Declare(Fields& fields) override;

protected:
    void Display(std::string_view text, PlayerName ownerName);

private:
    void LateUpdate() override;

    Ref<Text3D> infoText;
};

class LevelPlanetMarkerInfo final : public LevelMarkerInfo {
public:
    void DisplayInfo(PlanetType planetType, PlayerName ownerName, int population, int initialSpaceshipsCount,
                     bool isStartingPlanet, bool hasDynamicStatus,
                     std::span<const PlanetStatusSettingsEntry> statusSettings);
};

class LevelReinforcementMarkerInfo final : public LevelMarkerInfo {
public:
    void DisplayInfo(PlayerName ownerName, int numberOfUnits, int timeToArrive, int timeToAppear, bool hasTargetPlanet,
                     bool isPermanent);
};

// From a spawn point's marker to its target's, while it has one.
class LevelReinforcementMarkerLine final : public Component {
public:
    void Declare(Fields& fields) override;
    void SetTarget(SceneObject* target) { targetTransform = target; }
    void SetLineColourForPlayer(PlayerName playerName);

private:
    void LateUpdate() override;

    Ref<Line> markerLine;
    Ref<SceneObject> targetTransform;
};

// Paints the renderer beside it in a player's colour.
class LevelReinforcementMarkerVisual final : public Component {
public:
    struct MaterialSettings {
        void Declare(Fields& fields);

        ::PlayerName PlayerName = ::PlayerName::None;
        std::shared_ptr<::Material> Material;
    };

    void Declare(Fields& fields) override;
    void Initialize();
    // A player without an entry shows nothing.
    void Visualize(PlayerName playerName);

private:
    std::vector<MaterialSettings> materialSettings;
};
