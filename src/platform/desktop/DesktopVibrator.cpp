/*
 * Plays one effect at a time as a list of timed segments. Vibrate replaces the current effect and
 * starts its first segment at once; after that Advance must be called regularly with the elapsed
 * seconds to start the others. System feedbacks are short effects that take the same path.
 */
#include "platform/desktop/DesktopVibrator.h"

#include <algorithm>
#include <array>

#include "platform/desktop/DesktopContext.h"

namespace {

constexpr int StrongestAmplitude = 255;
// Stands in for DefaultAmplitude, a strength of about 0.71 (180 / 255).
constexpr int UsualAmplitude = 180;
constexpr std::int64_t TickMilliseconds = 10;
constexpr std::int64_t LongPressMilliseconds = 30;

struct SystemFeedback {
    std::string_view name;
    std::int64_t milliseconds;
};
// The desktop's numbers for these are their places here.
constexpr std::array SystemFeedbacks{
    SystemFeedback{"CLOCK_TICK", TickMilliseconds},          SystemFeedback{"CONTEXT_CLICK", TickMilliseconds},
    SystemFeedback{"KEYBOARD_PRESS", TickMilliseconds},      SystemFeedback{"KEYBOARD_RELEASE", TickMilliseconds},
    SystemFeedback{"KEYBOARD_TAP", TickMilliseconds},        SystemFeedback{"LONG_PRESS", LongPressMilliseconds},
    SystemFeedback{"TEXT_HANDLE_MOVE", TickMilliseconds},    SystemFeedback{"VIRTUAL_KEY", TickMilliseconds},
    SystemFeedback{"VIRTUAL_KEY_RELEASE", TickMilliseconds},
};
// A controller's motor is far heavier than a phone's, and does not start to turn in less.
constexpr std::int64_t ShortestPulseMilliseconds = 40;

}  // namespace

bool DesktopVibrator::HasVibrator() const { return context.conditions.vibrator; }

bool DesktopVibrator::HasAmplitudeControl() const { return HasVibrator() && context.conditions.amplitudeControl; }

void DesktopVibrator::Vibrate(const VibrationEffect& effect) {
    if (!HasVibrator()) return;
    if (context.record) context.record->vibrations.push_back(effect);
    playing = effect;
    nextSegment = 0;
    secondsToNextSegment = 0;
    Advance(0);
}

void DesktopVibrator::Cancel() {
    // Without segments, Advance returns at once whatever repeatFrom is. The motor must be stopped
    // as well, since its last pulse may still be running.
    playing = {};
    if (context.conditions.rumble) context.conditions.rumble(0, 0);
}

// The result is an index for PerformFeedback: "LONG_PRESS" gives 5, which plays 30 milliseconds.
int DesktopVibrator::FeedbackConstant(std::string_view name) const {
    const auto* const found = std::ranges::find(SystemFeedbacks, name, &SystemFeedback::name);
    return found == SystemFeedbacks.end() ? UnknownFeedback : static_cast<int>(found - SystemFeedbacks.begin());
}

bool DesktopVibrator::PerformFeedback(int feedback) {
    if (feedback < 0 || feedback >= std::ssize(SystemFeedbacks) || !HasVibrator()) return false;
    Vibrate({{{SystemFeedbacks[feedback].milliseconds, DefaultAmplitude}}});
    return true;
}

void DesktopVibrator::Advance(float seconds) {
    // A repeat waits for the next call, so that a loop of empty segments cannot hold up the frame.
    if (nextSegment >= playing.segments.size()) {
        if (playing.repeatFrom < 0 || playing.repeatFrom >= std::ssize(playing.segments)) return;
        // Only the index goes back. secondsToNextSegment still holds the rest of the last segment,
        // so the repeat starts when that is over.
        nextSegment = playing.repeatFrom;
    }
    secondsToNextSegment -= seconds;
    // Time overrun is carried into the next segment, so slow frames do not stretch the effect.
    // With segments of 100 and 50 ms, a step of 0.12 s leaves -0.02; the second segment starts and
    // has 0.03 s left. A long step can start several segments.
    while (secondsToNextSegment <= 0 && nextSegment < playing.segments.size()) {
        const VibrationSegment& segment = playing.segments[nextSegment++];
        secondsToNextSegment += static_cast<float>(segment.milliseconds) / 1000;
        Rumble(segment.amplitude == DefaultAmplitude ? UsualAmplitude : segment.amplitude, segment.milliseconds);
    }
}

void DesktopVibrator::Rumble(int amplitude, std::int64_t milliseconds) const {
    // A segment of amplitude 0 is a pause: it sends nothing to the motor, but Advance still counts
    // its time.
    if (amplitude <= 0 || milliseconds <= 0 || !context.conditions.rumble) return;
    // Only the motor's pulse is lengthened: a tick of 10 ms runs for 40, while the next segment is
    // still due after 10.
    context.conditions.rumble(static_cast<float>(std::min(amplitude, StrongestAmplitude)) / StrongestAmplitude,
                              static_cast<int>(std::max(milliseconds, ShortestPulseMilliseconds)));
}
