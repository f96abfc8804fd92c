#pragma once

#include <string_view>

namespace ZQ::StoreReviewRequester {

// Decides when to ask for a rating: in the third run of a player who has completed a tutorial, and then after five,
// seven and every nine more. A request that is due waits for a good moment, also across runs.
class StoreReviewRequester {
public:
    static constexpr std::string_view RequestStoreReviewEvent = "RequestStoreReview";
    static constexpr std::string_view SessionCountKey = "RequesterSessionCount";
    static constexpr std::string_view SessionLimitKey = "RequesterSessionLimit";
    static constexpr std::string_view IsReadyToRequestId = "RequesterIsReadyToRequest";
    static constexpr int SessionGlobalLimit = 9;

    // Call it once in a run, before any request.
    static void IncreaseSessionCount();
    // Asks if a request is due, at most once in a run.
    static void TryRequestStoreReview();
    // Asks now, because the player wants to; the answer does not affect later requests.
    static void RateUs();

private:
    static void IncreaseSessionLimit();
};

}  // namespace ZQ::StoreReviewRequester
