/*
 * Keeps the privacy button's object in step with what the consent controller asks for, and opens
 * the options form on a click. Start subscribes to both events and then applies the current
 * answer.
 */
#include "flow/title/TitleScreenPrivacyOptionsButton.h"

#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "framework/ads/AdsController.h"
#include "ui/framework/UIPanelManager.h"
#include "ui/panels/UIPanelSomethingWentWrongDialog.h"

using namespace ZQ::Ads;

void TitleScreenPrivacyOptionsButton::Declare(Fields& fields) {
    fields.Add("button", button);
    fields.Add("_uiPanelManager", _uiPanelManager);
}

void TitleScreenPrivacyOptionsButton::Start() {
    button->OnClick.Add(this, &TitleScreenPrivacyOptionsButton::OptOptions);
    AdsController::Instance()->ConsentController()->PrivacyButtonRequired.Add(
        this, &TitleScreenPrivacyOptionsButton::PrivacyButtonRequired);
    // Sets the state at once, without waiting for the event to be raised.
    PrivacyButtonRequired(AdsConsentController::IsPrivacyButtonRequired());
}

void TitleScreenPrivacyOptionsButton::OptOptions() {
    // The callback captures the panel manager and not this, so a late answer does not touch the
    // button.
    AdsController::Instance()->ConsentController()->ShowPrivacyOptionsForm(
        [panels = _uiPanelManager](const std::optional<ServiceError>& error) {
            if (error && panels) panels->GetPanel<UIPanelSomethingWentWrongDialog>()->ShowPanel(false);
        });
}

void TitleScreenPrivacyOptionsButton::PrivacyButtonRequired(bool required) { Object()->SetActive(required); }
