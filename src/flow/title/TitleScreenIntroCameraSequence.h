#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class Camera;
class UIPanelManager;
class UIPanelTitleScreen;

// The camera's flight to the title's view, during which the logo appears. It is complete when the play button is there.
class TitleScreenIntroCameraSequence final : public Component {
public:
    Event<> OnLogoStartedFadingIn;
    Event<bool> OnIntroSequenceComplete;  // whether it was instant

    void Declare(Fields& fields) override;
    void Initialize(const UIPanelManager* uiPanelManager);
    void Dispose();

    void PlayIntroSequence();
    void PlayIntroSequenceInstantly();

private:
    void FadeInLogo();
    void TitleScreen_OnPlayButtonShown();

    Vec3 finalPos{0};
    float cameraMoveToFinalPosDuration = 0;
    Ref<Camera> camera;
    Ease cameraMoveInEaseType = Ease::Linear;
    float cameraAlternateFieldOfView = 0;  // on a narrow screen
    float fadeInLogoDelay = 4;

    Ref<UIPanelTitleScreen> titlePanel;
    Tween introSequence;
};
