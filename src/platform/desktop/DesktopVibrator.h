#pragma once

#include <cstddef>

#include "platform/Vibrator.h"

struct DesktopContext;

// Plays effects on a game controller's motor, one segment after the other.
class DesktopVibrator final : public Vibrator {
public:
    explicit DesktopVibrator(DesktopContext& context) : context(context) {}

    bool HasVibrator() const override;
    bool HasAmplitudeControl() const override;
    void Vibrate(const VibrationEffect& effect) override;
    void Cancel() override;
    int FeedbackConstant(std::string_view name) const override;
    bool PerformFeedback(int feedback) override;

    // Starts the segments whose time has come.
    void Advance(float seconds);

private:
    void Rumble(int amplitude, std::int64_t milliseconds) const;

    DesktopContext& context;
    VibrationEffect playing;
    std::size_t nextSegment = 0;
    float secondsToNextSegment = 0;
};
