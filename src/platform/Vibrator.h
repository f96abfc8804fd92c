#pragma once

#include <cstdint>
#include <string_view>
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

class Vibrator {
public:
    static constexpr int DefaultAmplitude = -1;
    static constexpr int UnknownFeedback = -1;

    virtual ~Vibrator() = default;

    virtual bool HasVibrator() const = 0;
    virtual bool HasAmplitudeControl() const = 0;

    // Replaces the effect that is playing.
    virtual void Vibrate(const VibrationEffect& effect) = 0;
    virtual void Cancel() = 0;
    // The device's number for the feedback that the system gives its own controls, by the system's name for it
    // ("CLOCK_TICK", "LONG_PRESS", ...), or UnknownFeedback.
    virtual int FeedbackConstant(std::string_view name) const = 0;
    // Plays a feedback by that number. False when nothing was played.
    virtual bool PerformFeedback(int feedback) = 0;
};
