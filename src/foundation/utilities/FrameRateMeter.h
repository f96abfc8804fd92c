#pragma once

#include <optional>

// Averages the rates of single frames over intervals.
class FrameRateMeter {
public:
    // Counts one frame, and gives the average when that frame completes an `interval`. `duration` is measured on a
    // clock that runs at `clockSpeed`. A frame of no duration counts as a rate of 0.
    std::optional<float> CountFrame(float interval, float duration, float clockSpeed = 1) {
        elapsed += duration;
        accumulatedFps += duration > 0 ? clockSpeed / duration : 0;
        ++frameCount;
        if (elapsed < interval) return std::nullopt;

        const float average = accumulatedFps / static_cast<float>(frameCount);
        *this = {};
        return average;
    }

private:
    float elapsed = 0;
    float accumulatedFps = 0;
    int frameCount = 0;
};
