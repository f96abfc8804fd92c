#pragma once

#include <string_view>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace ZQ::StoreReviewRequester::Core {

// Receives the answer to a review pop-up. It is made for a pop-up and ends with the answer.
class StoreReviewRequestPopupListener final : public Component {
public:
    Event<int> OnPopupCallback;  // a ReviewAnswer, if the device keeps to them

    static StoreReviewRequestPopupListener* Instance();

    // Calls `handler` with the next answer and then ends. The handler of an unanswered pop-up is dropped.
    void AwaitAnswer(void (*handler)(int responseCode));
    // A text that is no integer is ignored.
    void HandleStoreReviewRequestPopupCallback(std::string_view responseCode);
    void Dispose();

private:
    static inline Ref<StoreReviewRequestPopupListener> instance;
};

}  // namespace ZQ::StoreReviewRequester::Core
