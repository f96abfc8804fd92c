#include "app/Registration.h"
#include "engine/content/Types.h"
#include "ui/buttons/UIPanelButtonHold.h"
#include "ui/buttons/UIPanelButtonMultiToggle.h"
#include "ui/buttons/UIPanelButtonToggle.h"
#include "ui/buttons/UIPanelButtonToggleAnimateSwitch.h"
#include "ui/buttons/UIPanelButtonToggleAnimated.h"
#include "ui/effects/UIPanelButtonEffect.h"
#include "ui/effects/UIPanelEffectSlideInOutMultipleButton.h"
#include "ui/effects/UIPanelEffects.h"
#include "ui/effects/UIPanelTitleScreenEffect.h"
#include "ui/effects/UIPanelVictoryDefeatEffect.h"
#include "ui/framework/UIExitLevelSequence.h"
#include "ui/framework/UIPanelManager.h"
#include "ui/framework/UIPanelSoundPlayer.h"
#include "ui/panels/UIPanelSomethingWentWrongDialog.h"

void RegisterUI(StartupHooks&) {
    Types::Add<UIPanel, UIPanelManager, UIPanelSoundPlayer, UIExitLevelSequence>();
    Types::Add<UIPanelButton, UIPanelButtonHold, UIPanelButtonToggle, UIPanelButtonToggleSwitchSprites,
               UIPanelButtonMultiToggle, UIPanelButtonToggleAnimateSwitch, UIPanelButtonToggleAnimated>();
    Types::Add<UIPanelEffectFadeInOut, UIPanelEffectScaleUpDown, UIPanelEffectSlideInOut, UIPanelEffectLevelSelection,
               UIPanelEffectSettings, UIPanelEffectSlideInOutMultipleButton, UIPanelTitleScreenEffect,
               UIPanelVictoryDefeatEffect>();
    Types::Add<UIPanelButtonEffectToggleColor, UIPanelButtonEffectRotateAndChangeColor,
               UIPanelButtonEffectContinuosRotateAndChangeColor>();
    Types::Add<UIPanelSomethingWentWrongDialog, UIPanelPermission, UIPanelARNotSuppoertedDialog>();
}
