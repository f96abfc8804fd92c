#pragma once

#include <memory>

#include "engine/scene/Component.h"

class DecorationPrefabSettingsContainer;
class GlobalSettings;
class HologramLevelSettings;
class OAISettings;
class PlanetPrefabSettingsContainer;
class PlanetRingSettingsContainer;
class PlanetScaleSettings;
class PlanetTasksSettings;
class ReinforcementSettingsContainer;
class SkyboxSettingsContainer;
class SpaceshipGroupMovementSettings;
class SpaceshipPrefabSettingsContainer;
class TutorialSettings;

namespace VX::Level::Data::Creator::Configuration {
class LevelCreatorConfigurationManager;
}

// The scene's access point to the settings assets, which hold all tunables and are never written. Each asset is
// required by content, so none of the getters returns null.
class SettingsConnector final : public Component {
public:
    // The active connector of the loaded scenes; none when they have no such thing.
    static SettingsConnector* Instance();
    // The connector as its template gives it, for the check of content before any scene has one.
    static const SettingsConnector* Authored();

    void Declare(Fields& fields) override;

    const GlobalSettings* GlobalGameSettings() const { return globalGameSettings.get(); }
    const OAISettings* AISettings() const { return aiSettings.get(); }
    const ::PlanetPrefabSettingsContainer* PlanetPrefabSettingsContainer() const {
        return planetPrefabSettingsContainer.get();
    }
    const ::PlanetRingSettingsContainer* PlanetRingSettingsContainer() const {
        return planetRingSettingsContainer.get();
    }
    const ::PlanetTasksSettings* PlanetTasksSettings() const { return planetTasksSettings.get(); }
    const ::PlanetScaleSettings* PlanetScaleSettings() const { return planetScaleSettings.get(); }
    const ::DecorationPrefabSettingsContainer* DecorationPrefabSettingsContainer() const {
        return decorationPrefabSettingsContainer.get();
    }
    const ::SkyboxSettingsContainer* SkyboxSettingsContainer() const { return skyboxSettingsContainer.get(); }
    const ::SpaceshipPrefabSettingsContainer* SpaceshipPrefabSettingsContainer() const {
        return spaceshipPrefabSettingsContainer.get();
    }
    const ::SpaceshipGroupMovementSettings* SpaceshipGroupMovementSettings() const {
        return spaceshipGroupMovementSettings.get();
    }
    const ::ReinforcementSettingsContainer* ReinforcementSettingsContainer() const {
        return reinforcementSettingsContainer.get();
    }
    const ::HologramLevelSettings* HologramLevelSettings() const { return hologramLevelSettings.get(); }
    const ::TutorialSettings* TutorialSettings() const { return tutorialSettings.get(); }
    // The exception: it also keeps the difficulty that the player has reached.
    VX::Level::Data::Creator::Configuration::LevelCreatorConfigurationManager* LevelCreatorConfigurationManager()
        const {
        return levelCreatorConfigurationManager.get();
    }

private:
    std::shared_ptr<GlobalSettings> globalGameSettings;
    std::shared_ptr<OAISettings> aiSettings;
    std::shared_ptr<::PlanetPrefabSettingsContainer> planetPrefabSettingsContainer;
    std::shared_ptr<::PlanetRingSettingsContainer> planetRingSettingsContainer;
    std::shared_ptr<::PlanetTasksSettings> planetTasksSettings;
    std::shared_ptr<::PlanetScaleSettings> planetScaleSettings;
    std::shared_ptr<::DecorationPrefabSettingsContainer> decorationPrefabSettingsContainer;
    std::shared_ptr<::SkyboxSettingsContainer> skyboxSettingsContainer;
    std::shared_ptr<::SpaceshipPrefabSettingsContainer> spaceshipPrefabSettingsContainer;
    std::shared_ptr<::SpaceshipGroupMovementSettings> spaceshipGroupMovementSettings;
    std::shared_ptr<::ReinforcementSettingsContainer> reinforcementSettingsContainer;
    std::shared_ptr<::HologramLevelSettings> hologramLevelSettings;
    std::shared_ptr<::TutorialSettings> tutorialSettings;
    std::shared_ptr<VX::Level::Data::Creator::Configuration::LevelCreatorConfigurationManager>
        levelCreatorConfigurationManager;
};
