/*
 * Adds a button for watching an advertisement to the inherited notice and remembers whether it was
 * pressed. The flag is cleared before each show and again after each hide.
 */
#include "ui/panels/UIPanelReinforcementDialog.h"

#include "engine/content/Fields.h"
#include "ui/buttons/UIPanelButton.h"

void UIPanelReinforcementDialog::Declare(Fields& fields) {
    UIPanelSomethingWentWrongDialog::Declare(fields);
    fields.Add("_watchAdButton", _watchAdButton);
}

void UIPanelReinforcementDialog::Initialize(UIPanelSoundPlayer* soundPlayer) {
    UIPanelSomethingWentWrongDialog::Initialize(soundPlayer);
    _watchAdButton->AddButtonOnClickEvent(this, &UIPanelReinforcementDialog::WatchAdButton_OnClicked);
}

void UIPanelReinforcementDialog::ShowPanel(bool showInstantly) {
    wasWatchAdButtonClicked = false;
    UIPanelSomethingWentWrongDialog::ShowPanel(showInstantly);
}

void UIPanelReinforcementDialog::OnHidePanelComplete() {
    // The base goes first, so that the answer is still there for whoever it notifies.
    UIPanelSomethingWentWrongDialog::OnHidePanelComplete();
    wasWatchAdButtonClicked = false;
}

void UIPanelReinforcementDialog::WatchAdButton_OnClicked() {
    SetWasInteractedWith(true);
    // Set before the hide starts, so the answer is in place however soon the hide completes.
    wasWatchAdButtonClicked = true;
    HidePanel(false);
    OnWatchAdButtonClicked();
}
