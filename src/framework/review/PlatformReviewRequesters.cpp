/*
 * Asks the player for a store review and acts on the response code. On Android, both entry points
 * register a handler with the popup listener and show a native pop-up; the answer passes through
 * the listener as text, comes back as an integer and ends in HandlePopupCallback, which may open
 * the store, store the choice and log it. Two flags, read from storage by Initialize, stop the
 * unbidden request but not RateUs. On iOS the code acts on an answer it is given and opens the
 * store page.
 */
#include "framework/review/PlatformReviewRequesters.h"

#include <string>

#include "framework/analytics/ZQAnalytics.h"
#include "framework/base/ZQDebugLog.h"
#include "framework/review/StoreReviewRequestConsts.h"
#include "framework/review/StoreReviewRequestPopupListener.h"
#include "framework/review/StoredBoolHelper.h"
#include "platform/Device.h"
#include "platform/WebService.h"

namespace ZQ::StoreReviewRequester {

using Analytics::ZQAnalytics;
using Android::AndroidReviewRequester;
using iOS::IOSReviewRequester;
using Utils::StoredBoolHelper;
using Consts = Core::StoreReviewRequestConsts;
using Events = Core::StoreReviewRequestAnalytics;
using Listener = Core::StoreReviewRequestPopupListener;

namespace {

// In-memory copies of the stored flags. hasRated means that the player chose the positive button;
// nothing here learns whether a review followed.
struct State {
    bool hasRated = false;
    bool willNotRate = false;
};
PerRun<State> state;

void LogResponse(const char* popupEvent, const char* response) {
    ZQAnalytics::LogEvent(popupEvent, {{Events::PopupEventParam, response}});
}

}  // namespace

// Must run before the first TryRequestStoreReview: until then both flags are false, and a player
// who declined in an earlier run would be asked again.
void AndroidReviewRequester::Initialize() {
    state->hasRated = StoredBoolHelper::GetBool(PrefsKeyHasRated);
    state->willNotRate = StoredBoolHelper::GetBool(PrefsKeyWillNotRate);
}

void AndroidReviewRequester::TryRequestStoreReview() {
    if (state->hasRated || state->willNotRate) {
        return Base::ZQDebugLog::Log<AndroidReviewRequester>(fmt::format(
            "User has already rated ({0}) or decided not to rate ({1}).", state->hasRated, state->willNotRate));
    }
    // The handler is a plain function pointer, so the lambda cannot capture; isRequested is
    // written in as a constant instead.
    ShowNativePopup(/*hasNeutralButton=*/true, [](int code) { HandlePopupCallback(code, /*isRequested=*/true); });
}

void AndroidReviewRequester::RateUs() {
    ShowNativePopup(/*hasNeutralButton=*/false, [](int code) { HandlePopupCallback(code, /*isRequested=*/false); });
}

void AndroidReviewRequester::ShowNativePopup(bool hasNeutralButton, void (*onAnswer)(int responseCode)) {
    const Ref listener(Listener::Instance());
    // Registered before the pop-up is shown, so that an answer finds its handler however soon it
    // comes.
    listener->AwaitAnswer(onAnswer);

    const ReviewPopup popup{.title = Translate(Consts::PopupTitle),
                            .message = Translate(Consts::PopupMessage),
                            .positive = Translate(Consts::PopupButtonPositive),
                            .negative = Translate(Consts::PopupButtonNegative),
                            .neutral = hasNeutralButton ? Translate(Consts::PopupButtonNeutral) : ""};
    Device::Current().Review().ShowPopup(popup, [listener](ReviewAnswer answer) {
        // An answer that comes after the listener has ended is dropped.
        if (listener) listener->HandleStoreReviewRequestPopupCallback(std::to_string(static_cast<int>(answer)));
    });
}

// Only an unbidden request stores the choice, and its neutral answer stores nothing, so a later
// TryRequestStoreReview asks again. RateUs stores nothing, whatever the answer. A code that
// matches none of the three is only written to the debug log.
void AndroidReviewRequester::HandlePopupCallback(int responseCode, bool isRequested) {
    Base::ZQDebugLog::Log<AndroidReviewRequester>(fmt::format("Popup callback response code {0}", responseCode));
    const char* popupEvent = isRequested ? Events::RequestPopupEvent : Events::RateUsPopupEvent;
    if (responseCode == Consts::PopupResponsePositive) {
        if (isRequested) SetHasRated();
        OpenStore();
        LogResponse(popupEvent, Events::PopupEventParamPositive);
    } else if (responseCode == Consts::PopupResponseNegative) {
        if (isRequested) SetWillNotRate();
        LogResponse(popupEvent, Events::PopupEventParamNegative);
    } else if (responseCode == Consts::PopupResponseNeutral) {
        LogResponse(popupEvent, Events::PopupEventParamNeutral);
    }
}

void AndroidReviewRequester::SetHasRated() {
    // The flag in memory stops further requests in this run, the saved one in later runs.
    state->hasRated = true;
    StoredBoolHelper::SetBool(PrefsKeyHasRated, true);
    StoredSettings::Save();
}

void AndroidReviewRequester::SetWillNotRate() {
    state->willNotRate = true;
    StoredBoolHelper::SetBool(PrefsKeyWillNotRate, true);
    StoredSettings::Save();
}

void AndroidReviewRequester::OpenStore() {
    // A true result is reported as the market app, a false one as the website.
    const char* handler = Device::Current().Review().OpenStore() ? Events::OpenAndroidStoreEventParamMarketApp
                                                                 : Events::OpenAndroidStoreEventParamWebsite;
    ZQAnalytics::LogEvent(Events::OpenAndroidStoreEvent, {{Events::OpenAndroidStoreEventParam, handler}});
}

void IOSReviewRequester::OpenStore() { Device::Current().Web().OpenStorePage(); }

void IOSReviewRequester::HandleRateUsPopupCallback(int responseCode) {
    Listener::Instance()->Dispose();
    if (responseCode == Consts::PopupResponsePositive) {
        // NOLINTNEXTLINE(readability-suspicious-call-argument): the event first, then the answer
        LogResponse(Events::RateUsPopupEvent, Events::PopupEventParamPositive);
        OpenStore();
    } else if (responseCode == Consts::PopupResponseNegative) {
        // NOLINTNEXTLINE(readability-suspicious-call-argument): as above
        LogResponse(Events::RateUsPopupEvent, Events::PopupEventParamNegative);
    }
}

}  // namespace ZQ::StoreReviewRequester
