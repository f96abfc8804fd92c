/*
 * Makes the battle's classes known to the engine's type registry: planets and their labels, ships,
 * reinforcements, player input and the computer players. It adds no hooks, so the battle layer
 * takes no part in the steps round the first scene or in the extra content checks.
 */
#include "app/Registration.h"
#include "battle/ai/OAIAction.h"
#include "battle/ai/OAIBehaviour.h"
#include "battle/ai/OAIConsideration.h"
#include "battle/ai/OAISettings.h"
#include "battle/groups/Spaceship.h"
#include "battle/groups/SpaceshipGroup.h"
#include "battle/groups/SpaceshipGroupFXAndSFXManager.h"
#include "battle/groups/SpaceshipPrefabSettingsContainer.h"
#include "battle/info/PlanetInfo.h"
#include "battle/info/PlanetInfoGraph.h"
#include "battle/info/PlanetInfoOutline.h"
#include "battle/info/PlanetInfoProgressTracker.h"
#include "battle/info/PlanetInfoProgressTrackerColonizedLabel.h"
#include "battle/info/PlanetInfoProgressTrackerLabel.h"
#include "battle/info/PlanetInfoScalar.h"
#include "battle/movement/SpaceshipGroupMovementSettings.h"
#include "battle/planets/Planet.h"
#include "battle/planets/PlanetAnimator.h"
#include "battle/planets/PlanetBillboard.h"
#include "battle/planets/PlanetOrbit.h"
#include "battle/planets/PlanetPrefabSettingsContainer.h"
#include "battle/planets/PlanetRing.h"
#include "battle/planets/PlanetRingSettingsContainer.h"
#include "battle/planets/PlanetSatellite.h"
#include "battle/planets/PlanetSatelliteController.h"
#include "battle/planets/PlanetScalar.h"
#include "battle/planets/PlanetScaleSettings.h"
#include "battle/planets/PlanetSpawner.h"
#include "battle/planets/PlanetSpinFree.h"
#include "battle/planets/PlanetStatusController.h"
#include "battle/planets/tasks/PlanetTasksSettings.h"
#include "battle/players/PlayerPlanetInputReceiver.h"
#include "battle/reinforcements/ReinforcementSettingsContainer.h"
#include "battle/reinforcements/ReinforcementSpawnPoint.h"
#include "engine/content/Types.h"

// The parameter is unnamed because nothing here uses it, but it has to stay: RegisterLayers calls
// all layers through one function type.
void RegisterBattle(StartupHooks&) {
    // Types::Add takes the classes as template arguments, so the list is fixed when the program is
    // built. A class that is added to the battle and has to be found through the registry needs
    // its header above and its name in one of these calls.
    Types::Add<Planet, PlanetScalar, PlanetSpawner, PlanetStatusController>();
    Types::Add<PlanetAnimator, PlanetBillboard, PlanetOrbit, PlanetRing, PlanetSatellite, PlanetSatelliteController,
               PlanetSpinFree>();
    Types::Add<PlanetInfo, PlanetInfoGraph, PlanetInfoOutline, PlanetInfoProgressTracker,
               PlanetInfoProgressTrackerColonizedLabel, PlanetInfoProgressTrackerLabel, PlanetInfoScalar>();
    // The settings are classes in the registry as well, listed apart from the planets' behaviour.
    Types::Add<PlanetPrefabSettingsContainer, PlanetRingSettingsContainer, PlanetScaleSettings, PlanetTasksSettings>();

    Types::Add<Spaceship, SpaceshipGroup, SpaceshipGroupFXAndSFXManager>();
    Types::Add<SpaceshipGroupMovementSettings, SpaceshipPrefabSettingsContainer>();

    Types::Add<PlayerPlanetInputReceiver, ReinforcementSettingsContainer, ReinforcementSpawnPoint>();
    Types::Add<OAIBehaviour, OAISettings>();
    // Each action is registered under its own class, next to the behaviour and settings above. One
    // that is left out still compiles, so the compiler gives no warning of it.
    Types::Add<OAIActionAttack, OAIActionAttackColonizator, OAIActionColonize, OAIActionDefend, OAIActionFlee,
               OAIActionFleeToAttack, OAIActionIdle>();
    // The considerations are registered one by one in the same way: six about planets and one
    // about groups of ships.
    Types::Add<OAIConsiderationPlanetsAttractiveToColonize, OAIConsiderationPlanetsColonizedByWeakerEnemy,
               OAIConsiderationPlanetsSafe, OAIConsiderationPlanetsTakenByWeakerEnemy, OAIConsiderationPlanetsUnsafe,
               OAIConsiderationPlanetsWithFailingBattles, OAIConsiderationSpaceshipGroupsSafeToMove>();
}
