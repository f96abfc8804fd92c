#include "app/Registration.h"
#include "app/Showcase.h"
#include "engine/content/Types.h"
#include "flow/GameController.h"
#include "flow/GameManager.h"
#include "flow/Satellite.h"
#include "flow/ar/ARHitIndicator.h"
#include "flow/camera/CameraController.h"
#include "flow/camera/OverlayCameraStackJoiner.h"
#include "flow/debug/DebugConsole.h"
#include "flow/handlers/NonARGameFlowHandler.h"
#include "flow/handlers/NonARNavigationSphere.h"
#include "flow/handlers/NonARQuickBattleFlowHandler.h"
#include "flow/hologram/HologramLevelSettings.h"
#include "flow/hologram/HologramPlanet.h"
#include "flow/hologram/HologramSpaceshipGroup.h"
#include "flow/hologram/HologramSpawnerPoint.h"
#include "flow/hologram/ScannerFXController.h"
#include "flow/input/GeneralInputReceiver.h"
#include "flow/input/MovementTester.h"
#include "flow/loading/BaseLoader.h"
#include "flow/loading/SceneLoader.h"

void RegisterFlow(StartupHooks& hooks) {
    Types::Add<CameraController, GeneralInputReceiver, MovementTester, OverlayCameraStackJoiner>();
    Types::Add<HologramLevelSettings, HologramPlanet, HologramSpaceshipGroup, HologramSpawnerPoint,
               ScannerFXController>();
    Types::Add<BaseLoader, SceneLoader>();
    Types::Add<GameManager, GameController, Satellite, ARHitIndicator>();
    Types::Add<NonARGameFlowHandler, NonARQuickBattleFlowHandler, NonARNavigationSphere>();
    Types::Add<DebugConsole, Showcase>();
    hooks.afterFirstScene.push_back(DebugConsole::Install);
}
