/*
 * Offers a back button in AR that hides the panel and then raises an event; the back key presses
 * the same button.
 */
#include "ui/panels/UIPanelSatelliteBackButton.h"

#include "engine/content/Fields.h"
#include "foundation/data/GameConfig.h"
#include "ui/buttons/UIPanelButton.h"

void UIPanelSatelliteBackButton::Declare(Fields& fields) {
    UIPanel::Declare(fields);
    fields.Add("buttonBack", buttonBack);
}

void UIPanelSatelliteBackButton::Initialize(UIPanelSoundPlayer* soundPlayer) {
    UIPanel::Initialize(soundPlayer);
    if (GameConfigExtensions::IsAR(GameConfig::SelectedXRMode())) {
        buttonBack->AddButtonOnClickEvent(this, &UIPanelSatelliteBackButton::HandleOnBackButtonClicked);
    } else {
        buttonBack->Object()->SetActive(false);
    }
}

void UIPanelSatelliteBackButton::Execute() {
    // The button's own active flag stands in for the AR test: Initialize switches the object off
    // without AR, and the key is then ignored.
    if (IsShowing() && buttonBack->Object()->IsActiveSelf() && WasBackReleased()) buttonBack->SimulateClick();
}

void UIPanelSatelliteBackButton::HandleOnBackButtonClicked() {
    HidePanel(false);
    OnButtonBackClicked();
}
