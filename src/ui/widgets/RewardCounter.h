#pragma once

#include "engine/tween/Tween.h"

class Text;

// The number of ships that a reward brings, written after a prefix such as "+".
class RewardCounter final : public Tracked {
public:
    void Initialize(Text* label, const char* labelPrefix);

    // Stops a count that is running.
    void Show(int number);
    // From the number that is shown; the caller gives it its ease and its clock.
    Tween CountTo(int number, float seconds);
    void Stop() { numberTween.Kill(); }

private:
    void Write(int number);

    Ref<Text> text;
    const char* prefix = "";
    int currentNumber = 0;
    Tween numberTween;
};
