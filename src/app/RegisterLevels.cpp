#include "app/Registration.h"
#include "engine/content/Types.h"
#include "levels/data/Level.h"
#include "levels/generator/LevelCreatorConfiguration.h"
#include "levels/generator/LevelCreatorConfigurationManager.h"
#include "levels/lines/MovementLine.h"
#include "levels/lines/MovementLineManager.h"
#include "levels/skybox/SkyboxController.h"
#include "levels/skybox/SkyboxSettingsContainer.h"

void RegisterLevels(StartupHooks&) {
    Types::Add<VX::Level::Data::Level>();
    Types::Add<MovementLine, MovementLineManager, SkyboxController, SkyboxSettingsContainer>();

    using namespace VX::Level::Data::Creator::Configuration;
    Types::Add<LevelCreatorConfiguration, LevelCreatorConfigurationManager>();
}
