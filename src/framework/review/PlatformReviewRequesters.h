#pragma once

#include <string_view>

namespace ZQ::StoreReviewRequester {

namespace Android {

// Shows the review pop-ups and acts on the answer. A player who has rated or declined is not asked again unbidden.
class AndroidReviewRequester {
public:
    static constexpr std::string_view PrefsKeyHasRated = "RequesterHasRated";
    static constexpr std::string_view PrefsKeyWillNotRate = "RequesterWillNotRate";

    // Start-up hook, before the first scene loads.
    static void Initialize();
    static void TryRequestStoreReview();
    static void RateUs();

private:
    static void ShowNativePopup(bool hasNeutralButton, void (*onAnswer)(int responseCode));
    static void HandlePopupCallback(int responseCode, bool isRequested);
    static void SetHasRated();
    static void SetWillNotRate();
    static void OpenStore();
};

}  // namespace Android

namespace iOS {

// Handles an answer on iOS, where the game has no pop-up of its own to show.
class IOSReviewRequester {
public:
    static void TryRequestStoreReview() {}
    static void RateUs() {}
    static void OpenStore();
    static void HandleRateUsPopupCallback(int responseCode);
};

}  // namespace iOS
}  // namespace ZQ::StoreReviewRequester
