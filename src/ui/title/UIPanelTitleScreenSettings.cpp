/*
 * Connects the title screen's settings switches, privacy policy link and rating request, and opens
 * the buttons to input as soon as the panel starts to show.
 */
#include "ui/title/UIPanelTitleScreenSettings.h"

#include "engine/content/Fields.h"
#include "framework/review/StoreReviewRequester.h"
#include "platform/Device.h"
#include "platform/WebService.h"
#include "ui/buttons/UIPanelButton.h"

void UIPanelTitleScreenSettings::Declare(Fields& fields) {
    UIPanel::Declare(fields);
    switches.Declare(fields);
    fields.Add("privacyPolicyButton", privacyPolicyButton);
    fields.Add("rateUsButton", rateUsButton);
}

void UIPanelTitleScreenSettings::Initialize(UIPanelSoundPlayer* soundPlayer) {
    UIPanel::Initialize(soundPlayer);
    switches.Initialize();
    privacyPolicyButton->AddButtonOnClickEvent(this, [] { Device::Current().Web().OpenPrivacyPolicy(); });
    rateUsButton->AddButtonOnClickEvent(this, [] { ZQ::StoreReviewRequester::StoreReviewRequester::RateUs(); });
}

void UIPanelTitleScreenSettings::OnShowPanelStartedAction() {
    UIPanel::OnShowPanelStartedAction();
    // Follows the base action so that this setting is the last one made, and taps count before the
    // slide has ended.
    TogglePanelButtonInput(true);
}
