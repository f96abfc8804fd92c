/*
 * Asks the device once for the number behind each named feedback and answers later requests from
 * that stored array. Names and accessors are tied together by position alone, so neither can be
 * reordered without the other.
 */
#include "framework/haptics/AndroidFeedbackConstants.h"

#include <array>
#include <string_view>

#include "engine/core/PerRun.h"
#include "platform/Device.h"
#include "platform/Vibrator.h"

namespace ZQ::Haptics {
namespace {

using Feedback = AndroidFeedbackConstants::Feedback;

// In the order in which they are read.
constexpr std::array<std::string_view, 9> ConstantNames{
    "CLOCK_TICK", "CONTEXT_CLICK",    "KEYBOARD_PRESS", "KEYBOARD_RELEASE",    "KEYBOARD_TAP",
    "LONG_PRESS", "TEXT_HANDLE_MOVE", "VIRTUAL_KEY",    "VIRTUAL_KEY_RELEASE",
};
// Slot i holds the answer for ConstantNames[i], and the size follows the list.
PerRun<std::array<Feedback, ConstantNames.size()>> constants;

}  // namespace

void AndroidFeedbackConstants::Initialize() {
    const Vibrator& vibrator = Device::Current().Vibrator();
    for (size_t i = 0; i < ConstantNames.size(); ++i)
        (*constants)[i] = Feedback(vibrator.FeedbackConstant(ConstantNames[i]));
}

// The indices follow ConstantNames: CLOCK_TICK is slot 0 and VIRTUAL_KEY_RELEASE slot 8. A name
// inserted in between shifts the later slots, so the accessors after it need new numbers.
Feedback AndroidFeedbackConstants::ClockTick() { return (*constants)[0]; }
Feedback AndroidFeedbackConstants::ContextClick() { return (*constants)[1]; }
Feedback AndroidFeedbackConstants::KeyboardPress() { return (*constants)[2]; }
Feedback AndroidFeedbackConstants::KeyboardRelease() { return (*constants)[3]; }
Feedback AndroidFeedbackConstants::KeyboardTap() { return (*constants)[4]; }
Feedback AndroidFeedbackConstants::LongPress() { return (*constants)[5]; }
Feedback AndroidFeedbackConstants::TextHandleMove() { return (*constants)[6]; }
Feedback AndroidFeedbackConstants::VirtualKey() { return (*constants)[7]; }
Feedback AndroidFeedbackConstants::VirtualKeyRelease() { return (*constants)[8]; }

}  // namespace ZQ::Haptics
