#pragma once

#include <optional>
#include <vector>

#include "platform/ConsentService.h"

struct DesktopContext;

// A form that says what is recorded, with accept and decline. The answer is kept in the data folder.
class DesktopConsent final : public ConsentService {
public:
    explicit DesktopConsent(DesktopContext& context) : context(context) {}

    bool CanRequestAds() const override { return StandingAnswer().value_or(false); }
    bool IsPrivacyOptionsRequired() const override { return updated; }

    void UpdateInformation(bool underAgeOfConsent, Completion onUpdated) override;
    void ShowFormIfRequired(Completion onDismissed) override;
    void ShowPrivacyOptionsForm(Completion onDismissed) override;
    void Reset() override;

    // Lets the device's conditions stand in for the player again.
    void ForgetAnswer();

private:
    std::optional<bool> StandingAnswer() const;
    std::optional<ServiceError> Obstacle() const;
    void ShowForm(Completion onDismissed);
    void Keep(bool granted);
    void Dismiss();

    DesktopContext& context;
    bool updated = false;
    std::vector<Completion> waitingForForm;
};
