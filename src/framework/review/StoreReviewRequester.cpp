/*
 * Counts runs in the stored settings until a review request falls due. IncreaseSessionCount loads
 * the count, limit and flag into the per-run state that TryRequestStoreReview reads, so it has to
 * come first: until then the flag is false and nothing is asked. Once a request is due, counting
 * pauses across runs until the request goes out, which clears the flag and lengthens the next
 * wait.
 */
#include "framework/review/StoreReviewRequester.h"

#include <algorithm>
#include <cstdint>

#include "foundation/data/RuntimeDataManager.h"
#include "framework/analytics/ZQAnalytics.h"
#include "framework/base/ZQDebugLog.h"
#include "framework/review/PlatformReviewRequesters.h"
#include "framework/review/StoredBoolHelper.h"
#include "platform/Device.h"

namespace ZQ::StoreReviewRequester {

using Utils::StoredBoolHelper;

namespace {

constexpr int DefaultSessionLimit = 3;
constexpr int SessionLimitStep = 2;

struct State {
    int sessionCount = 0;
    int sessionLimit = 0;
    bool isReadyToRequest = false;
    bool isRequested = false;  // in this run
};
PerRun<State> state;

}  // namespace

void StoreReviewRequester::IncreaseSessionCount() {
    const int storedLimit = StoredSettings::GetInt(SessionLimitKey, DefaultSessionLimit);
    // The limit is a divisor below, so a stored zero or negative value falls back to 3.
    state->sessionLimit = storedLimit < 1 ? DefaultSessionLimit : storedLimit;
    state->sessionCount = StoredSettings::GetInt(SessionCountKey);
    state->isReadyToRequest = StoredBoolHelper::GetBool(IsReadyToRequestId);

    // The count is held at 1 until the tutorial is completed. With a limit of 3, the next runs
    // then give 2 and 0, and 0 means due.
    if (!RuntimeDataManager::IsTutorialCompleted()) {
        state->sessionCount = 1;
    } else if (!state->isReadyToRequest) {
        // Widened, since the stored count may be anything.
        state->sessionCount = static_cast<int>((std::int64_t{state->sessionCount} + 1) % state->sessionLimit);
        if (state->sessionCount == 0) {
            state->isReadyToRequest = true;
            StoredBoolHelper::SetBool(IsReadyToRequestId, true);
        }
    }
    Base::ZQDebugLog::Log<StoreReviewRequester>(fmt::format("Setting session count to {0}", state->sessionCount));
    StoredSettings::SetInt(SessionCountKey, state->sessionCount);
    StoredSettings::Save();
}

void StoreReviewRequester::TryRequestStoreReview() {
    if (state->isRequested || !RuntimeDataManager::IsTutorialCompleted() || !state->isReadyToRequest) return;

    Analytics::ZQAnalytics::LogEvent(RequestStoreReviewEvent, {{"Index", state->sessionCount}});
    // Clears and saves the due flag before the platform is asked, so a run that ends during the
    // request does not ask again in the next.
    IncreaseSessionLimit();
    if (Device::Identity() != PlatformIdentity::Editor) Android::AndroidReviewRequester::TryRequestStoreReview();
    state->isRequested = true;
}

void StoreReviewRequester::RateUs() { Android::AndroidReviewRequester::RateUs(); }

void StoreReviewRequester::IncreaseSessionLimit() {
    state->isReadyToRequest = false;
    // Capping before adding gives 3, 5, 7, 9 and then 9 again, and keeps a huge stored limit from
    // overflowing.
    state->sessionLimit = std::min(state->sessionLimit, SessionGlobalLimit - SessionLimitStep) + SessionLimitStep;
    StoredBoolHelper::SetBool(IsReadyToRequestId, false);
    Base::ZQDebugLog::Log<StoreReviewRequester>(fmt::format("Setting session limit to {0}", state->sessionLimit));
    StoredSettings::SetInt(SessionLimitKey, state->sessionLimit);
    StoredSettings::Save();
}

}  // namespace ZQ::StoreReviewRequester
