#pragma once

#include "ui/effects/AuthoredAlphas.h"
#include "ui/framework/UIPanel.h"

class TitleScreenUILanguageController;
class UIPanelTitleScreenEffect;

// The notice that the back button will quit. It counts as showing for twice its delay, which is longer than it is seen.
class UIPanelTitleScreenBackButtonPopup final : public Component {
public:
    void Declare(Fields& fields) override;
    void Initialize();
    void Dispose() { sequence.Kill(); }

    void Show();
    void Hide();
    bool IsShowing() const { return isShowing; }

private:
    float fadeOutDelay = 2;
    float fadeOutDuration = 0.5f;

    AuthoredAlphas graphicAlphaDictionary;
    Tween sequence;
    bool isShowing = false;
};

// The logo and the play button. The back button, pressed twice, quits the game.
class UIPanelTitleScreen final : public UIPanel {
public:
    Event<> OnPlayButtonTapped, OnPlayButtonShown, OnAnimatedOut;

    void Declare(Fields& fields) override;
    void Initialize(UIPanelSoundPlayer* soundPlayer) override;
    void Execute() override;
    void Dispose() override;

    void AnimateOut();

private:
    void OnHidePanelStartedAction() override;

    Ref<TitleScreenUILanguageController> uiLanguageController;
    Ref<UIPanelButton> playButton;
    Ref<UIPanelTitleScreenBackButtonPopup> backButtonPopup;
    Ref<UIPanelTitleScreenEffect> titleScreenEffect;
};
