/*
 * Ties each settings asset to the name under which content refers to it, and offers two ways to a
 * connector. Instance finds the one in the loaded scenes and remembers it, while Authored reads
 * the template and needs no scene. The assets are held by shared pointers and the getters hand out
 * raw ones, so callers do not own what they get.
 */
#include "foundation/settings/SettingsConnector.h"

#include "battle/ai/OAISettings.h"
#include "battle/groups/SpaceshipPrefabSettingsContainer.h"
#include "battle/movement/SpaceshipGroupMovementSettings.h"
#include "battle/planets/PlanetPrefabSettingsContainer.h"
#include "battle/planets/PlanetRingSettingsContainer.h"
#include "battle/planets/PlanetScaleSettings.h"
#include "battle/planets/tasks/PlanetTasksSettings.h"
#include "battle/reinforcements/ReinforcementSettingsContainer.h"
#include "engine/content/Fields.h"
#include "engine/content/NamesInCode.h"
#include "engine/scene/Scenes.h"
#include "flow/hologram/HologramLevelSettings.h"
#include "flow/tutorials/TutorialSettings.h"
#include "foundation/settings/GlobalSettings.h"
#include "levels/decorations/DecorationPrefabSettingsContainer.h"
#include "levels/generator/LevelCreatorConfigurationManager.h"
#include "levels/skybox/SkyboxSettingsContainer.h"

namespace {

const TemplateName<SettingsConnector> AuthoredConnector{"templates/SettingsConnector.yaml"};

}  // namespace

// This is the loaded template itself; nothing is instantiated, so it never becomes the connector
// that Instance finds.
const SettingsConnector* SettingsConnector::Authored() { return AuthoredConnector.Load().Get(); }

SettingsConnector* SettingsConnector::Instance() {
    static Ref<SettingsConnector> instance;
    // The Ref turns empty when its connector is destroyed, for instance with its scene, and the
    // next call searches again. While no connector exists, each call repeats the search, and
    // callers must expect null.
    if (!instance) instance = Scenes::Find<SettingsConnector>();
    return instance;
}

void SettingsConnector::Declare(Fields& fields) {
    fields.Add("globalGameSettings", globalGameSettings);
    // The battle
    fields.Add("aiSettings", aiSettings);
    fields.Add("reinforcementSettingsContainer", reinforcementSettingsContainer);
    fields.Add("spaceshipPrefabSettingsContainer", spaceshipPrefabSettingsContainer);
    fields.Add("spaceshipGroupMovementSettings", spaceshipGroupMovementSettings);
    fields.Add("planetPrefabSettingsContainer", planetPrefabSettingsContainer);
    fields.Add("planetTasksSettings", planetTasksSettings);
    fields.Add("planetRingSettingsContainer", planetRingSettingsContainer);
    fields.Add("planetScaleSettings", planetScaleSettings);

    // Levels and game flow
    fields.Add("hologramLevelSettings", hologramLevelSettings);
    fields.Add("tutorialSettings", tutorialSettings);
    // This key starts with an underscore, unlike the others. It has to match the content, so it
    // cannot be changed here alone.
    fields.Add("_levelCreatorConfigurationManager", levelCreatorConfigurationManager);
    fields.Add("decorationPrefabSettingsContainer", decorationPrefabSettingsContainer);
    fields.Add("skyboxSettingsContainer", skyboxSettingsContainer);
}
