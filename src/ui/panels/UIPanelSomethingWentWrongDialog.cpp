/*
 * Closes a notice from either of its buttons through a shared Dismiss, which marks it as answered,
 * starts the hide and then raises the event.
 */
#include "ui/panels/UIPanelSomethingWentWrongDialog.h"

#include "engine/content/Fields.h"
#include "ui/buttons/UIPanelButton.h"

void UIPanelSomethingWentWrongDialog::Declare(Fields& fields) {
    UIPanelPopUp::Declare(fields);
    fields.Add("_hideButton", _hideButton);
    fields.Add("_closeButton", _closeButton);
}

void UIPanelSomethingWentWrongDialog::Initialize(UIPanelSoundPlayer* soundPlayer) {
    UIPanelPopUp::Initialize(soundPlayer);
    // Both handlers are virtual, so the override in UIPanelPermission is reached from this
    // registration without one of its own.
    _hideButton->AddButtonOnClickEvent(this, &UIPanelSomethingWentWrongDialog::HideButton_OnClicked);
    _closeButton->AddButtonOnClickEvent(this, &UIPanelSomethingWentWrongDialog::CloseButton_OnClicked);
}

void UIPanelSomethingWentWrongDialog::Execute() { MapBackTo(_hideButton); }

void UIPanelSomethingWentWrongDialog::Dismiss() {
    SetWasInteractedWith(true);
    HidePanel(false);
    OnCloseOrHideButtonClicked();
}

void UIPanelPermission::CloseButton_OnClicked() {
    // The general event goes out first, then the one specific to the close button.
    UIPanelSomethingWentWrongDialog::CloseButton_OnClicked();
    OnCloseButtonClicked();
}
