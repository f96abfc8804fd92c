/*
 * Each number shown goes through Write, which keeps currentNumber equal to the label. A count that
 * is stopped halfway can therefore be followed by another from the number on view.
 */
#include "ui/widgets/RewardCounter.h"

#include <cmath>
#include <string>

#include "engine/ui/Text.h"

void RewardCounter::Initialize(Text* label, const char* labelPrefix) {
    text = label;
    prefix = labelPrefix;
    Show(0);
}

void RewardCounter::Show(int number) {
    Stop();
    Write(number);
}

Tween RewardCounter::CountTo(int number, float seconds) {
    Stop();
    numberTween = Tween::FromTo(this, currentNumber, number, seconds,
                                [this](float value) { Write(static_cast<int>(std::lround(value))); });
    return numberTween;
}

void RewardCounter::Write(int number) {
    currentNumber = number;
    text->SetText(prefix + std::to_string(number));
}
