#pragma once

#include <cstdint>
#include <vector>

struct VibrationSegment {
    std::int64_t milliseconds = 0;
    int amplitude = 0;  // 0 (a pause) to 255, or Vibrator::DefaultAmplitude

    bool operator==(const VibrationSegment&) const = default;
};

struct VibrationEffect {
    std::vector<VibrationSegment> segments;
    int repeatFrom = -1;  // the segment to go on with after the last one; -1 plays once
};

// The feedback that the system gives for its own controls.
enum class SystemFeedback {
    ClockTick,
    ContextClick,
    KeyboardPress,
    KeyboardRelease,
    KeyboardTap,
    LongPress,
    TextHandleMove,
    VirtualKey,
    VirtualKeyRelease,
};

class Vibrator {
public:
    static constexpr int DefaultAmplitude = -1;

    virtual ~Vibrator() = default;

    virtual bool HasVibrator() const = 0;
    virtual bool HasAmplitudeControl() const = 0;

    // Replaces the effect that is playing.
    virtual void Vibrate(const VibrationEffect& effect) = 0;
    virtual void Cancel() = 0;
    // False when nothing was played.
    virtual bool PerformFeedback(SystemFeedback feedback) = 0;
};
