/*
 * Registers the classes that make up a level, from its data and decorations to the finale and the
 * level builder, and adds one check of the level catalogue to those made at startup.
 */
#include "app/Registration.h"
#include "engine/content/Types.h"
#include "levels/builder/LevelMarkers.h"
#include "levels/data/Level.h"
#include "levels/data/LevelDataManager.h"
#include "levels/decorations/DecorationKinds.h"
#include "levels/decorations/DecorationPrefabSettingsContainer.h"
#include "levels/finale/EndSequenceBigSpaceship.h"
#include "levels/finale/EndSequenceSatellite.h"
#include "levels/generator/LevelCreatorConfiguration.h"
#include "levels/generator/LevelCreatorConfigurationManager.h"
#include "levels/lines/MovementLine.h"
#include "levels/lines/MovementLineManager.h"
#include "levels/skybox/SkyboxController.h"
#include "levels/skybox/SkyboxSettingsContainer.h"
#include "levels/spaceship/SpaceshipBigPortal.h"
#include "levels/spaceship/SpaceshipBigUnit.h"

void RegisterLevels(StartupHooks& hooks) {
    Types::Add<VX::Level::Data::Level>();
    // Called only with `checksContent`, before any scene is loaded, so it cannot count on objects
    // of a scene.
    hooks.contentChecks.push_back(&VX::Level::Data::LevelDataManager::FindCatalogueMistakes);
    Types::Add<MovementLine, MovementLineManager, SkyboxController, SkyboxSettingsContainer>();
    Types::Add<DecorationPrefabSettingsContainer, DecorationSolid, DecorationSolidArray, DecorationSolidSpaceStation,
               DecorationSpaceshipBigPath, DecorationStarfield>();
    Types::Add<SpaceshipBigController, SpaceshipBigPortal, SpaceshipBigPortalFX, SpaceshipBigUnit,
               SpaceshipBigUnitJet>();
    Types::Add<EndSequenceBigSpaceship, EndSequencePlanetStatusSettings, EndSequenceSatellite,
               EndSequenceSatelliteController>();
    // The builder's markers and camera are registered in every game, not only in one for
    // development.
    Types::Add<LevelBuilderCamera, LevelBuilderSkyboxController, LevelPlanetMarkerInfo, LevelReinforcementMarkerInfo,
               LevelReinforcementMarkerLine, LevelReinforcementMarkerVisual>();

    using namespace VX::Level::Data::Creator::Configuration;
    // The using-directive above holds only to the end of this function, and lets these two be
    // named without their long namespace.
    Types::Add<LevelCreatorConfiguration, LevelCreatorConfigurationManager>();
}
