#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "platform/ConsentService.h"

namespace ZQ::Ads {

// Gathers the player's consent to advertisements and analytics. Game time stands still while the consent form is up and
// then goes on as it was, so that a form which a retry brings up over a paused battle leaves it paused; after the
// privacy options it runs at normal speed. Completions come on a later frame and may be empty.
class AdsConsentController final : public Component {
public:
    using Completion = ConsentService::Completion;

    // Raised after every update, form and reset, so it also tells that the consent may have changed.
    Event<bool> PrivacyButtonRequired;

    static bool CanRequestAds();
    static bool IsPrivacyButtonRequired();

    void GatherConsent(const Completion& onComplete);
    void ShowPrivacyOptionsForm(Completion onComplete);
    void ResetConsentInformation();

private:
    void ConsentInfoUpdateCallback(const std::optional<ServiceError>& updateError, const Completion& onComplete);
    // What a form calls when it is dismissed.
    Completion ConsentFormCallback(Completion onComplete);
    void UpdatePrivacyPolicyButton() { PrivacyButtonRequired(IsPrivacyButtonRequired()); }
    void TogglePause(bool isPaused);

    std::optional<float> timeScaleBeforeForm;  // while the consent form holds game time
};

}  // namespace ZQ::Ads
