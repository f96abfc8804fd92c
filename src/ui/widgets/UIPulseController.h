#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class Image;

// Swings images between their colour and another, also while the game is paused.
class UIPulseController final : public Component {
public:
    struct PulseConfig {
        Ref<Image> pulseImage;
        Color pulseTargetColor;
        Color pulseStartColor;

        void Declare(Fields& fields);
    };

    void Declare(Fields& fields) override;
    void Initialize();
    void Dispose() { StopPulse(); }

    void StartPulse();
    // The images keep the colours they have.
    void StopPulse() { pulseSequence.Kill(); }
    void ResetImagesToStartPulseColor();

private:
    std::vector<PulseConfig> pulseConfigs;
    float pulseDuration = 2;  // one way
    Ease pulseEase = Ease::InOutSine;
    Tween pulseSequence;
};
