/*
 * Holds the settings and running tweens of the effect that ends a battle. Durations are in
 * seconds, and each rim offset is a distance that is mirrored for the lower rim.
 */
#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "ui/effects/UIEffect.h"

class Image;
class Text;

// The frame that ends a battle: the screen dims, two rims close in, and the verdict appears in a breathing glow.
class UIPanelVictoryDefeatEffect final : public UIPanelEffect {
public:
    struct VictoryDefeatUIImage {
        Ref<Image> image;
        // Used for this image alone, in place of the effect's own fadeInAlpha.
        float fadeInAlpha = 0.9f;

        void Declare(Fields& fields);
    };

    void Declare(Fields& fields) override;
    void ResetEffect(bool resetInstantly) override;
    void PlayActivatedEffect(bool playInstantly) override;
    void PlayDeactivatedEffect(bool playInstantly) override;

private:
    void KillEffects() override;
    void SetLook(bool shown);
    void PlaceRims(float alpha, float offset);
    Tween MoveRims(float offset, float seconds);
    void CompleteActivation();

    float activateFadeDuration = 0.8f;
    float deactivateFadeDuration = 0.4f;
    // Shared by the background, the rims, the text and the glow.
    float fadeInAlpha = 0.9f;
    Ref<Image> bgImage;
    Ref<Image> topRimImage;
    Ref<Image> bottomRimImage;
    float rimShowOffsetFromCenter = 480;
    float rimHiddenOffsetFromCenter = 1250;
    float rimMoveInDuration = 1.5f;
    float rimMoveOutDuration = 1.5f;
    // When this is empty, text and glow come in together with the rims instead of after them.
    std::vector<VictoryDefeatUIImage> otherImagesForFading;
    Ref<Text> gameOverText;
    float gameOverTextFadeInDuration = 1.5f;
    float glowFadeInSpeed = 2;  // seconds
    Ease glowEaseType = Ease::InOutSine;
    float glowAlphaChangeDuration = 0.5f;
    float glowFadeToAlpha = 0.8f;
    Ref<Image> glowImage;

    // The entrance or the exit, whichever was started last.
    Tween fadeSequence;
    // The glow's pulse, which starts when the entrance is complete and runs until KillEffects.
    Tween glowColorTween;
};
