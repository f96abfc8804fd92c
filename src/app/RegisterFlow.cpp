/*
 * Registers the classes that lead the player through the game, from the title screen and hologram
 * to the battle with or without AR, and hooks up the debug options. This layer comes last in
 * RegisterLayers, so its hooks run after those that other layers put in the same lists.
 */
#include "app/Registration.h"
#include "engine/content/Types.h"
#include "flow/GameController.h"
#include "flow/GameManager.h"
#include "flow/Satellite.h"
#include "flow/ar/ARFoundationController.h"
#include "flow/ar/ARHitIndicator.h"
#include "flow/ar/ARScanningHint.h"
#include "flow/ar/ARSupportChecker.h"
#include "flow/ar/ARToggleStateController.h"
#include "flow/camera/CameraAnchor.h"
#include "flow/camera/CameraController.h"
#include "flow/camera/OverlayCameraStackJoiner.h"
#include "flow/debug/DebugConsole.h"
#include "flow/debug/DebugOptions.h"
#include "flow/handlers/ARFlowHandler.h"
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
#include "flow/title/TitleScreenIntroCameraSequence.h"
#include "flow/title/TitleScreenManager.h"
#include "flow/title/TitleScreenPrivacyOptionsButton.h"
#include "flow/title/TitleScreenShipController.h"
#include "flow/title/TitleScreenUIPanelManager.h"
#include "flow/title/TitleScreenVisuals.h"
#include "flow/tutorials/TutorialSettings.h"

void RegisterFlow(StartupHooks& hooks) {
    Types::Add<CameraAnchor, CameraController, GeneralInputReceiver, MovementTester, OverlayCameraStackJoiner>();
    Types::Add<HologramLevelSettings, HologramPlanet, HologramSpaceshipGroup, HologramSpawnerPoint,
               ScannerFXController>();
    Types::Add<TutorialSettings>();
    Types::Add<BaseLoader, SceneLoader>();
    Types::Add<TitleScreenManager, TitleScreenUIPanelManager, TitleScreenIntroCameraSequence, TitleScreenVisuals,
               TitleScreenPlanet, TitleScreenShipController, TitleScreenPrivacyOptionsButton,
               ARToggleStateController>();
    Types::Add<GameManager, GameController, Satellite, ARHitIndicator>();
    // The handlers for AR and, below, those for play without it are both registered whatever the
    // device supports, as nothing here asks about it.
    Types::Add<ARGameFlowHandler, ARQuickBattleFlowHandler, ARFoundationController>();
    Types::Add<ARScanningHint, ARScanningHintAnimation, ARScanningSurfaceGyroController>();
    Types::Add<NonARGameFlowHandler, NonARQuickBattleFlowHandler, NonARNavigationSphere>();
    // Registering the console does not open it: the type is known in every game, while Install
    // runs only with `forDevelopment`.
    Types::Add<DebugConsole>();
    // The options are there in every game, for the playtest tool; only a game for development shows them.
    hooks.afterFirstScene.push_back(AddGeneralDebugOptions);
    // Runs right after the general options, in the order of these two calls, once the first scene
    // has been loaded.
    hooks.afterFirstScene.push_back(ARSupportChecker::AddDebugOptions);
    // Game runs this list after the whole of `afterFirstScene`, so both sets of options have been
    // added by the time the console is installed. With `runsStartupHooks` off, neither the options
    // nor the console are set up.
    hooks.forDevelopment.push_back(DebugConsole::Install);
}
