/*
 * Turns a review pop-up into a system dialog whose buttons each report one answer through the
 * shared context, and sends the store request to the web service.
 */
#include "platform/desktop/DesktopReview.h"

#include <utility>

#include "platform/WebService.h"
#include "platform/desktop/DesktopContext.h"

void DesktopReview::ShowPopup(const ReviewPopup& popup, std::function<void(ReviewAnswer)> onAnswer) {
    const auto answering = [&](ReviewAnswer answer) {
        // The callback is copied into each choice, because the dialog outlives this call.
        return [this, onAnswer, answer] { context.Answer(onAnswer, answer); };
    };
    SystemDialog dialog{
        .name = "ReviewPopup",
        .icon = "star",
        .title = popup.title,
        .message = popup.message,
        .choices = {{"ReviewPositive", popup.positive, answering(ReviewAnswer::Positive)},
                    {"ReviewNegative", popup.negative, answering(ReviewAnswer::Negative)}},
    };
    // The neutral choice must come last, since escape takes the last one; without it, that is the
    // negative choice.
    if (!popup.neutral.empty())
        dialog.choices.push_back({"ReviewNeutral", popup.neutral, answering(ReviewAnswer::Neutral)});
    // Backing out takes the answer that commits the player least.
    dialog.onEscape = dialog.choices.back().onChosen;
    context.screens.ShowDialog(std::move(dialog));
}

bool DesktopReview::OpenStore() {
    web.OpenStorePage();
    return false;
}
