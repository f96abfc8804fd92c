/*
 * Turns a pop-up's answer from text into an integer event and then removes itself. Instance makes
 * the listener on demand, AwaitAnswer sets its single handler, and the answer or a direct Dispose
 * ends it.
 */
#include "framework/review/StoreReviewRequestPopupListener.h"

#include <charconv>

#include "engine/scene/Scenes.h"

namespace ZQ::StoreReviewRequester::Core {

StoreReviewRequestPopupListener* StoreReviewRequestPopupListener::Instance() {
    if (!instance) {
        instance = Scenes::CreateKept("StoreReviewRequestPopupListener")->Add<StoreReviewRequestPopupListener>();
    }
    return instance;
}

void StoreReviewRequestPopupListener::AwaitAnswer(void (*handler)(int responseCode)) {
    OnPopupCallback.Clear();
    OnPopupCallback.Add(this, [this, handler](int responseCode) {
        Dispose();
        handler(responseCode);
    });
}

void StoreReviewRequestPopupListener::HandleStoreReviewRequestPopupCallback(std::string_view responseCode) {
    int code = 0;
    const char* end = responseCode.data() + responseCode.size();
    const auto [stop, error] = std::from_chars(responseCode.data(), end, code);
    // The whole text must be a number: "2" is passed on, "2x" stops before the end, and an empty
    // text or a number too large for int gives an error.
    if (error == std::errc() && stop == end) OnPopupCallback(code);
}

void StoreReviewRequestPopupListener::Dispose() {
    OnPopupCallback.Clear();
    Object()->Destroy();
    // Cleared so that the next Instance call makes a new listener instead of returning this one.
    if (instance == this) instance = nullptr;
}

}  // namespace ZQ::StoreReviewRequester::Core
