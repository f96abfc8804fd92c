/*
 * Makes the user interface's component and asset classes known to the content system through
 * Types::Add, which takes them as template arguments. RegisterUI is the entry point for this
 * layer; it calls RegisterStory for the dialog and cutscene classes and then adds the panels,
 * buttons, effects, widgets and tutorial parts itself. Nothing is created here and no state is
 * kept in this code: the calls only name classes. A class that content is to use needs both its
 * header among the includes and a place in one of the lists.
 */
#include "app/Registration.h"
#include "engine/content/Types.h"
#include "ui/buttons/UIPanelButtonHold.h"
#include "ui/buttons/UIPanelButtonMultiToggle.h"
#include "ui/buttons/UIPanelButtonToggle.h"
#include "ui/buttons/UIPanelButtonToggleAnimateSwitch.h"
#include "ui/buttons/UIPanelButtonToggleAnimated.h"
#include "ui/cutscenes/ControlButtons.h"
#include "ui/cutscenes/CutsceneConfigManager.h"
#include "ui/cutscenes/CutsceneController.h"
#include "ui/cutscenes/SubtitlesController.h"
#include "ui/dialogs/DialogController.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/dialogs/DialogSubcontrollers.h"
#include "ui/effects/UIPanelButtonEffect.h"
#include "ui/effects/UIPanelEffectSlideInOutMultipleButton.h"
#include "ui/effects/UIPanelEffects.h"
#include "ui/effects/UIPanelTitleScreenEffect.h"
#include "ui/effects/UIPanelVictoryDefeatEffect.h"
#include "ui/framework/UIExitLevelSequence.h"
#include "ui/framework/UIPanelManager.h"
#include "ui/framework/UIPanelSoundPlayer.h"
#include "ui/hints/TutorialUIGesture.h"
#include "ui/panels/UIPanelDifficultyLevel.h"
#include "ui/panels/UIPanelInGame.h"
#include "ui/panels/UIPanelInGameAdvertisement.h"
#include "ui/panels/UIPanelLevelSelection.h"
#include "ui/panels/UIPanelReinforcement.h"
#include "ui/panels/UIPanelReinforcementDialog.h"
#include "ui/panels/UIPanelReloadLevel.h"
#include "ui/panels/UIPanelSatelliteBackButton.h"
#include "ui/panels/UIPanelSettings.h"
#include "ui/panels/UIPanelSomethingWentWrongDialog.h"
#include "ui/panels/UIPanelVictoryDefeat.h"
#include "ui/title/UIPanelGameModeSelection.h"
#include "ui/title/UIPanelGameModeSelectionCard.h"
#include "ui/title/UIPanelTitleScreen.h"
#include "ui/title/UIPanelTitleScreenSettings.h"
#include "ui/wheel/RadialLayoutInputHandler.h"
#include "ui/wheel/UIPanelButtonLevel.h"
#include "ui/wheel/UIPanelButtonLevelSelectionEffect.h"
#include "ui/widgets/TitleScreenUILanguageController.h"
#include "ui/widgets/UIPulseController.h"
#include "ui/widgets/UIWidgets.h"

namespace {

// The dialog and cutscene classes live in nested namespaces, unlike the rest of the interface.
// Keeping them in a function of their own confines the using directives to it, so that short names
// such as DialogData do not become visible in RegisterUI.
void RegisterStory() {
    using namespace VX::Dialog::Configuration;
    using namespace VX::Dialog::Subcontrollers;
    Types::Add<DialogManager, DialogPackData, DialogData, DialogLineData, DialogCharacterData>();
    // DialogController is written out in full because it sits in VX::Dialog itself, and the two
    // directives above open only namespaces nested inside that one.
    Types::Add<VX::Dialog::DialogController, CharacterController, SubtitleController>();
    // No directive covers the cutscene namespaces, so each of these names carries its full path.
    Types::Add<VX::Cutscene::CutsceneController, VX::Cutscene::ControlButtons,
               VX::Cutscene::Subtitles::SubtitlesController, VX::Cutscene::Configuration::CutsceneConfigManager>();
}

}  // namespace

// The parameter has no name because this layer adds nothing to the start-up hooks; it is there to
// match the signature that the layers share.
void RegisterUI(StartupHooks&) {
    RegisterStory();
    Types::Add<UIPanel, UIPanelManager, UIPanelSoundPlayer, UIExitLevelSequence>();
    Types::Add<UIPanelTitleScreen, UIPanelTitleScreenBackButtonPopup, UIPanelTitleScreenSettings,
               UIPanelGameModeSelection, UIPanelGameModeSelectionCard, UIPanelGameModeSelectionCardAR,
               UIPanelGameModeSelectionCardLock>();
    // The plain button is listed beside its variants: each class that content names needs an entry
    // of its own, also when a related one is already here.
    Types::Add<UIPanelButton, UIPanelButtonHold, UIPanelButtonToggle, UIPanelButtonToggleSwitchSprites,
               UIPanelButtonMultiToggle, UIPanelButtonToggleAnimateSwitch, UIPanelButtonToggleAnimated>();
    Types::Add<UIPanelEffectFadeInOut, UIPanelEffectScaleUpDown, UIPanelEffectSlideInOut, UIPanelEffectLevelSelection,
               UIPanelEffectSettings, UIPanelEffectSlideInOutMultipleButton, UIPanelTitleScreenEffect,
               UIPanelVictoryDefeatEffect>();
    Types::Add<UIPanelButtonEffectToggleColor, UIPanelButtonEffectRotateAndChangeColor,
               UIPanelButtonEffectContinuosRotateAndChangeColor>();
    Types::Add<UIPanelSomethingWentWrongDialog, UIPanelPermission, UIPanelARNotSuppoertedDialog>();
    Types::Add<UIPanelInGame, UIPanelInGameChangeViewButton, UIPanelMainPopulationDisplay, UIPanelMainPlanetDisplay,
               UIPanelSettings, UIPanelVictoryDefeat, UIPanelSatelliteBackButton>();
    Types::Add<UIPanelReinforcement, UIReinforcementButton, UIReinforcementNotification, UIReinforcementProgressBar,
               UIPanelReinforcementDialog, UIPanelInGameAdvertisement, UIPanelAdvertisementIndicator>();
    Types::Add<UIPanelLevelSelection, RadialLayout, RadialLayoutInputHandler, DynamicRadialElement, UIPanelButtonLevel,
               UIPanelButtonLevelSelectionEffect>();
    Types::Add<UIPanelDifficultyLevel, UIDifficultyLevelSelection, GameTestQuickBattleButton, UIPanelReloadLevel>();
    Types::Add<UIPulseController, UIHueShifterFX, UITextTypeWriter, RoundedBoxUIProperties,
               TitleScreenUILanguageController>();
    Types::Add<TutorialOnScreenText, TutorialUIGestureDrag, TutorialUIHoldGesture, TutorialUITapGesture,
               TutorialWorldSpaceObject, TutorialWorldSpacePopup>();
}
