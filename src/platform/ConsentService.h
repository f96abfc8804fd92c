#pragma once

#include <functional>
#include <optional>

#include "platform/ServiceError.h"

// Asks for and keeps the player's consent to advertisements and analytics. Its forms take all input and run in
// unscaled time.
class ConsentService {
public:
    using Completion = std::function<void(const std::optional<ServiceError>& error)>;

    virtual ~ConsentService() = default;

    // True while the player's consent stands, given in this run or an earlier one.
    virtual bool CanRequestAds() const = 0;
    // True when the game must offer a way to the privacy options. Known after a successful update.
    virtual bool IsPrivacyOptionsRequired() const = 0;

    virtual void UpdateInformation(bool underAgeOfConsent, Completion onUpdated) = 0;
    // Shows the form to a player who has not answered it yet; completes without it for one who has.
    virtual void ShowFormIfRequired(Completion onDismissed) = 0;
    // Lets the player change the answer.
    virtual void ShowPrivacyOptionsForm(Completion onDismissed) = 0;
    // Forgets the answer.
    virtual void Reset() = 0;
};
