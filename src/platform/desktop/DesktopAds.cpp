/*
 * Hands out placeholder ads and reports each result through the context, so callbacks run on a
 * later frame and not inside the call. The conditions decide whether an ad loads and, separately,
 * whether it can be shown.
 */
#include "platform/desktop/DesktopAds.h"

#include <utility>

#include "platform/desktop/DesktopContext.h"

namespace {

using Ads = DeviceConditions::Ads;

// Nothing that it leaves waiting refers to it, so the game can let go of it at any time.
class PlaceholderAd final : public RewardedAd {
public:
    explicit PlaceholderAd(DesktopContext& context) : context(context) {}

    // Any condition but None lets an ad load and offer itself, yet `Show` works only when it is
    // Ready.
    bool CanShow() const override { return !shown && context.conditions.ads != Ads::None; }

    void Show(Listener listener) override {
        const bool works = CanShow() && context.conditions.ads == Ads::Ready;
        // Set on failure too, so an ad has one try and a second `Show` fails.
        shown = true;
        if (!works) return context.Answer(listener.onFailed, ServiceError{3, "the advertisement cannot be shown"});

        context.screens.ShowAd([&context = context, listener = std::move(listener)](bool watched) {
            // Answers run in the order they are posted, so the reward comes before the closing.
            if (watched) context.Answer(listener.onReward);
            context.Answer(listener.onClosed);
        });
    }

private:
    DesktopContext& context;
    bool shown = false;
};

}  // namespace

void DesktopAds::Start(std::function<void(bool started)> onComplete) { context.Answer(std::move(onComplete), true); }

void DesktopAds::LoadRewardedAd(std::string_view unitId, LoadCompletion onComplete) {
    if (unitId.empty()) {
        context.Answer(std::move(onComplete), nullptr, ServiceError{1, "no advertisement unit"});
    } else if (!context.conditions.network || context.conditions.ads == Ads::None) {
        context.Answer(std::move(onComplete), nullptr, ServiceError{2, "no advertisement is available"});
    } else {
        context.Answer(std::move(onComplete), std::make_shared<PlaceholderAd>(context), std::nullopt);
    }
}
