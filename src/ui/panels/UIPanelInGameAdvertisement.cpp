/*
 * Runs an offer with a yes and a no button, from its show to the reported answer. When the show
 * starts, the counter and the pulse are reset; when it is complete, the number counts up, the
 * pulse starts and the back button begins to work. A click only stores the button and blocks
 * further input. The answer goes out later, when the slide effect reports that the button has
 * reached the centre.
 */
#include "ui/panels/UIPanelInGameAdvertisement.h"

#include "engine/content/Fields.h"
#include "engine/ui/Text.h"
#include "ui/buttons/UIPanelButton.h"
#include "ui/effects/UIPanelEffectSlideInOutMultipleButton.h"
#include "ui/widgets/UIPulseController.h"

void UIPanelInGameAdvertisement::Declare(Fields& fields) {
    UIPanel::Declare(fields);
    fields.Add("yesButton", yesButton);
    fields.Add("noButton", noButton);
    fields.Add("yesButtonText", yesButtonText);
    fields.Add("numberChangeDuration", numberChangeDuration);
    fields.Add("pulseController", pulseController);
    fields.Add("effectSlideInOutMultipleButton", effectSlideInOutMultipleButton);
}

void UIPanelInGameAdvertisement::Initialize(UIPanelSoundPlayer* soundPlayer) {
    pulseController->Initialize();
    counter.Initialize(yesButtonText, "+ ");
    UIPanel::Initialize(soundPlayer);
    for (UIPanelButton* button : buttonsInPanel) {
        // Covers whatever buttons the panel holds; OnButtonMovedToCenter later treats those other
        // than yesButton as a no.
        button->AddButtonOnClickEvent(this, [this, button] { OnButtonClicked(button); });
    }
    effectSlideInOutMultipleButton->OnButtonMovedToCenter.Add(this, &UIPanelInGameAdvertisement::OnButtonMovedToCenter);
}

void UIPanelInGameAdvertisement::Execute() {
    // Back takes the same path as a click on No, including the wait for the slide. The flag keeps
    // it from answering during the show or after a choice.
    if (canSelectButton && WasBackReleased()) noButton->SimulateClick();
}

void UIPanelInGameAdvertisement::Dispose() {
    UIPanel::Dispose();
    counter.Stop();
    pulseController->Dispose();
    effectSlideInOutMultipleButton->OnButtonMovedToCenter.RemoveAll(this);
}

void UIPanelInGameAdvertisement::OnShowPanelStartedAction() {
    UIPanel::OnShowPanelStartedAction();
    // Starts from 0, so that the number of an earlier offer is not seen while the panel comes in.
    counter.Show(0);
    pulseController->ResetImagesToStartPulseColor();
}

void UIPanelInGameAdvertisement::OnShowPanelCompleteAction() {
    // The target is read here, so SetRewardNumber has to be called before the show is complete.
    counter.CountTo(targetNumber, numberChangeDuration).Unscaled();
    pulseController->StartPulse();
    canSelectButton = true;
}

void UIPanelInGameAdvertisement::OnHidePanelCompleteAction() {
    canSelectButton = false;
    counter.Stop();
    pulseController->StopPulse();
}

void UIPanelInGameAdvertisement::OnButtonClicked(UIPanelButton* buttonClicked) {
    // Only Execute reads this flag, so it blocks the back button; the other buttons are blocked by
    // TogglePanelButtonInput below.
    canSelectButton = false;
    clickedButton = buttonClicked;
    TogglePanelButtonInput(false);
}

void UIPanelInGameAdvertisement::OnButtonMovedToCenter() {
    // The stored button is cleared as it is read, so that no choice carries over into the next
    // offer.
    const bool isYes = std::exchange(clickedButton, nullptr) == yesButton.Get();
    isYes ? OnYesButtonClicked() : OnNoButtonClicked();
}
