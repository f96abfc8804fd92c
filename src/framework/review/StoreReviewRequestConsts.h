/*
 * Holds the review pop-up's texts, the response codes that its answers are compared with, and the
 * names under which those answers are reported to analytics.
 */
#pragma once

#include "engine/core/Translation.h"
#include "platform/ReviewService.h"

namespace ZQ::StoreReviewRequester::Core {

struct StoreReviewRequestConsts {
    // These stay untranslated here; the Android requester translates them each time it builds a
    // pop-up.
    static constexpr const char* PopupTitle = Translatable("We value your feedback!");
    static constexpr const char* PopupMessage = Translatable("Share your experience with Vexarion AR!");
    static constexpr const char* PopupButtonPositive = Translatable("Rate now");
    static constexpr const char* PopupButtonNegative = Translatable("No, thanks");
    static constexpr const char* PopupButtonNeutral = Translatable("Remind me later");

    // Taken from ReviewAnswer, so the codes still match if that enum is renumbered: the requester
    // casts the pop-up's answer to int in the same way.
    static constexpr int PopupResponsePositive = static_cast<int>(ReviewAnswer::Positive);
    static constexpr int PopupResponseNegative = static_cast<int>(ReviewAnswer::Negative);
    static constexpr int PopupResponseNeutral = static_cast<int>(ReviewAnswer::Neutral);
};

// An answer is reported as an event with one parameter: "No, thanks" to an unbidden request is
// RequestStoreReviewPopup with UserResponse set to Negative.
struct StoreReviewRequestAnalytics {
    static constexpr char RequestPopupEvent[] = "RequestStoreReviewPopup";
    static constexpr char RateUsPopupEvent[] = "RateUsPopup";
    static constexpr char PopupEventParam[] = "UserResponse";
    static constexpr char PopupEventParamPositive[] = "Positive";
    static constexpr char PopupEventParamNegative[] = "Negative";
    static constexpr char PopupEventParamNeutral[] = "Neutral";

    static constexpr char OpenAndroidStoreEvent[] = "OpenAndroidStore";
    static constexpr char OpenAndroidStoreEventParam[] = "Handler";
    static constexpr char OpenAndroidStoreEventParamMarketApp[] = "MarketApp";
    static constexpr char OpenAndroidStoreEventParamWebsite[] = "Website";
};

}  // namespace ZQ::StoreReviewRequester::Core
