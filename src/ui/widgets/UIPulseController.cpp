/*
 * Initialize records each image's colour, StartPulse swings all images from the colours they have
 * at that moment, and the reset brings the recorded ones back. Initialize must therefore run
 * before the first pulse, or a tinted colour would be recorded.
 */
#include "ui/widgets/UIPulseController.h"

#include "engine/content/Fields.h"
#include "engine/ui/Image.h"
#include "ui/framework/UITween.h"

void UIPulseController::PulseConfig::Declare(Fields& fields) {
    fields.Add("pulseImage", pulseImage);
    fields.Add("pulseTargetColor", pulseTargetColor);
}

void UIPulseController::Declare(Fields& fields) {
    fields.Add("pulseConfigs", pulseConfigs);
    fields.Add("pulseDuration", pulseDuration);
    fields.Add("pulseEase", pulseEase);
}

void UIPulseController::Initialize() {
    for (PulseConfig& config : pulseConfigs) config.pulseStartColor = config.pulseImage->Color();
}

void UIPulseController::StartPulse() {
    StopPulse();
    pulseSequence = Tween::Sequence(this);
    for (const PulseConfig& config : pulseConfigs) {
        // Inserted at 0, the tints run side by side and stay in step.
        pulseSequence.Insert(
            0, UITween::Tint(this, config.pulseImage, config.pulseTargetColor, pulseDuration).Eased(pulseEase));
    }
    // With the default 2 seconds one way, there and back takes 4.
    pulseSequence.Yoyo().Unscaled();
}

void UIPulseController::ResetImagesToStartPulseColor() {
    for (const PulseConfig& config : pulseConfigs) config.pulseImage->SetColor(config.pulseStartColor);
}
