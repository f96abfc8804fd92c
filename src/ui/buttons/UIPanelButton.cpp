/*
 * Passes a Button's click on to an optional effect, the sound, the added actions and a haptic
 * impact, in that order. Initialize finds the components and must run before a click is simulated
 * or a toggle sound played. While waitForEffectsToComplete holds, canPress turns away clicks
 * between OnButtonClicked and the effect's completion event.
 */
#include "ui/buttons/UIPanelButton.h"

#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "foundation/sound/SoundCatalogue.h"
#include "framework/haptics/HapticManager.h"
#include "ui/effects/UIPanelButtonEffect.h"
#include "ui/framework/UIPanelSoundPlayer.h"

using namespace ZQ::Haptics;

void UIPanelButton::Declare(Fields& fields) {
    fields.Add("waitForEffectsToComplete", waitForEffectsToComplete);
    fields.Add("pressedSoundName", pressedSoundName);
    fields.Check(
        "pressedSoundName", [this] { return Object()->Get<Button>() != nullptr; }, "needs a Button on the same object");
    CheckSoundName(fields, "pressedSoundName", pressedSoundName);
}

void UIPanelButton::CheckSoundName(Fields& fields, std::string_view field, const std::string& soundName) {
    // The check keeps a reference to soundName, so pass a string that lives as long as the check,
    // such as a field of the component.
    fields.Check(field, [&soundName] { return SoundCatalogue::FindMistake(SoundPlayers::Interface, soundName); });
}

void UIPanelButton::Initialize(UIPanelSoundPlayer* soundPlayer) {
    buttonSoundPlayer = soundPlayer;
    button = Object()->Get<Button>();
    // Removed first, so that a second Initialize does not make one click count twice.
    button->OnClick.Remove(this, &UIPanelButton::OnButtonClicked);
    button->OnClick.Add(this, &UIPanelButton::OnButtonClicked);

    panelButtonEffect = Object()->Get<UIPanelButtonEffect>();
    if (panelButtonEffect) {
        panelButtonEffect->Initialize();
        panelButtonEffect->OnClickEffectComplete.Add(this, &UIPanelButton::OnClickEffectComplete);
    } else {
        // Without an effect nothing would set canPress back to true, and the button would stop
        // working after its first click.
        waitForEffectsToComplete = false;
    }

    // Drops the owners' actions too, so they have to be added again after another Initialize. The
    // sound is added next and thus runs first.
    onClickEvents.Clear();
    if (pressedSoundName.empty()) return;
    AddButtonOnClickEvent(this, [this] { buttonSoundPlayer->PlayUISound(pressedSoundName, true); });
}

void UIPanelButton::Dispose() {
    if (!panelButtonEffect) return;
    panelButtonEffect->Dispose();
    panelButtonEffect->OnClickEffectComplete.Remove(this, &UIPanelButton::OnClickEffectComplete);
}

void UIPanelButton::ToggleButtonInteractable(bool on) { Object()->Get<Button>()->SetInteractable(on); }

// Raises the same event as a real click, so canPress can still turn it away.
void UIPanelButton::SimulateClick() { button->OnClick(); }

void UIPanelButton::ResetEffect() {
    if (panelButtonEffect) panelButtonEffect->ResetEffect(false);
}

void UIPanelButton::PlayDeactivatedEffect() {
    if (panelButtonEffect) panelButtonEffect->PlayDeactivatedEffect(false);
}

void UIPanelButton::OnButtonClicked() {
    if (!canPress) return;

    // Set before the effect starts: if the effect completes at once, its event can still set
    // canPress back to true.
    canPress = !waitForEffectsToComplete;
    if (panelButtonEffect) panelButtonEffect->PlayOnClickEffect();
    onClickEvents();
    OnButtonClickedAction();
}

void UIPanelButton::OnButtonClickedAction() { HapticManager::Impact(ImpactFeedback::Medium); }

void UIPanelButton::PlayToggledSound(std::string_view soundName) {
    buttonSoundPlayer->StopUISound(toggledActiveSoundInfo);
    toggledActiveSoundInfo = buttonSoundPlayer->PlayUISound(soundName, false);
}
