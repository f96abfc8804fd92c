/*
 * Works out the player's consent from a saved answer or else from the device's conditions, and
 * shows a form to ask for it. Completions wait in a list while the form is up; `Keep` saves a
 * choice, and `Dismiss` then answers everyone waiting. Saved answers live in the context's own
 * store, apart from the game's settings.
 */
#include "platform/desktop/DesktopConsent.h"

#include <utility>

#include "engine/core/Translation.h"
#include "platform/desktop/DesktopContext.h"

namespace {

constexpr std::string_view AnswerKey = "consent";

}  // namespace

std::optional<bool> DesktopConsent::StandingAnswer() const {
    // A saved 0 or 1 outranks the conditions. The default of -1, like any other number, counts as
    // no answer.
    if (const int answer = context.answers.GetInt(AnswerKey, -1); answer == 0 || answer == 1) return answer == 1;
    if (context.conditions.consent == DeviceConditions::Consent::Granted) return true;
    if (context.conditions.consent == DeviceConditions::Consent::Denied) return false;
    return std::nullopt;
}

std::optional<ServiceError> DesktopConsent::Obstacle() const {
    if (context.conditions.consent == DeviceConditions::Consent::Error)
        return ServiceError{1, "consent is unavailable"};
    if (!context.conditions.network) return ServiceError{2, "no network"};
    return std::nullopt;
}

void DesktopConsent::UpdateInformation(bool /*underAgeOfConsent*/, Completion onUpdated) {
    context.later.Post([this, onUpdated = std::move(onUpdated)] {
        // Checked when the call runs, so a change of the conditions since the request counts.
        const std::optional<ServiceError> error = Obstacle();
        // A failed update does not undo an earlier successful one.
        if (!error) updated = true;
        if (onUpdated) onUpdated(error);
    });
}

void DesktopConsent::ShowFormIfRequired(Completion onDismissed) {
    // A standing answer is enough even without a network, since obstacles are looked for only when
    // the form is needed.
    if (StandingAnswer().has_value()) {
        context.Answer(std::move(onDismissed), std::nullopt);
    } else {
        ShowForm(std::move(onDismissed));
    }
}

void DesktopConsent::ShowPrivacyOptionsForm(Completion onDismissed) { ShowForm(std::move(onDismissed)); }

// Consent may still stand afterwards: if the conditions say Granted, `StandingAnswer` goes on
// giving true.
void DesktopConsent::Reset() {
    ForgetAnswer();
    updated = false;
}

void DesktopConsent::ForgetAnswer() {
    context.answers.DeleteKey(AnswerKey);
    context.answers.Save();
}

void DesktopConsent::ShowForm(Completion onDismissed) {
    // The caller hears of the obstacle and no form appears, so nothing may be added to the waiting
    // list before this.
    if (const std::optional<ServiceError> error = Obstacle()) return context.Answer(std::move(onDismissed), error);

    waitingForForm.push_back(std::move(onDismissed));
    SystemDialog form{
        .name = "ConsentForm",
        .icon = "security",
        .title = Translatable("Your privacy"),
        .message = Translatable(
            "May Vexarion record how you play, such as the levels you win and your play time, and offer you ads for "
            "rewards? The record stays in a file on this computer. You can play the whole game either way."),
        .choices = {{"ConsentAccept", Translatable("Accept"), [this] { Keep(true); }},
                    {"ConsentDecline", Translatable("Decline"), [this] { Keep(false); }}},
    };
    // Only a player who has answered before can back out, which leaves that answer standing.
    if (StandingAnswer().has_value()) form.onEscape = [this] { Dismiss(); };
    context.screens.ShowDialog(std::move(form));
}

void DesktopConsent::Keep(bool granted) {
    // Stored as 1 or 0, the two numbers that `StandingAnswer` accepts.
    context.answers.SetInt(AnswerKey, granted);
    context.answers.Save();
    // Comes after the answer is stored, so that the game finds the new consent when its completion
    // runs.
    Dismiss();
}

void DesktopConsent::Dismiss() {
    // The list is emptied as it is taken, so each completion is answered once. If two requests are
    // waiting, one dismissal answers both.
    for (Completion& onDismissed : std::exchange(waitingForForm, {})) {
        context.Answer(std::move(onDismissed), std::nullopt);
    }
}
