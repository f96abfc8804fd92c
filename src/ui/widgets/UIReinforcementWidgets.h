#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "ui/widgets/RewardCounter.h"

class Image;
class RectLayout;
class UIPanelButton;
class UIPanelEffectSlideInOut;
class UIPulseController;

// A plate that slides in and then counts up to its number. Its object is inactive while it is out.
class UIRewardWidget : public Component {
public:
    Event<> OnShown;

    virtual void Initialize() = 0;
    virtual void Dispose();

    // From the end of the slide in to the end of the slide out.
    bool IsShowing() const { return isShowing; }
    // Always from out of sight.
    virtual void SlideIn();
    void SlideOut();

protected:
    void InitializeWidget(Text* label, const char* prefix);
    virtual void OnSlidIn() = 0;
    virtual void OnSlidOut() {}

    Ref<UIPanelEffectSlideInOut> _effectSlideInOut;
    RewardCounter counter;
    int _targetNumber = 0;

private:
    void Slide_OnSlideInComplete();
    void Slide_OnSlideOutComplete();

    bool isShowing = false;
};

// What the two plates of the reinforcement corner share: each new number is counted up from 0.
class UIReinforcementWidget : public UIRewardWidget {
public:
    void Declare(Fields& fields) override;
    void SetNumber(int number, bool keepTargetNumber);

private:
    void OnSlidIn() override { SetNumber(0, true); }
};

// Offers reinforcements.
class UIReinforcementButton final : public UIReinforcementWidget {
public:
    void Declare(Fields& fields) override;
    void Initialize() override { InitializeWidget(_titleText, "+"); }
    UIPanelButton* Button() const { return button; }

private:
    Ref<UIPanelButton> button;
    Ref<Text> _titleText;
};

// A bar that is uncovered from the left by `_mask`, a RectMask that fills `_root`.
class UIReinforcementProgressBar final : public Component {
public:
    void Declare(Fields& fields) override;
    void Initialize();
    void SetProgress(float progress);

private:
    Ref<RectLayout> _root;
    Ref<RectLayout> _mask;
    Ref<Image> _frameImage;
    Color _frameProgressColor;
    Color _frameFullColor;
    float _width = 0;
};

// Follows the arrival of reinforcements.
class UIReinforcementNotification final : public UIReinforcementWidget {
public:
    void Declare(Fields& fields) override;
    void Initialize() override;
    void SlideIn() override;

private:
    void LateUpdate() override;
    void OnSlidOut() override { _progressBar->SetProgress(0); }
    void UpdateProgressBar();

    Ref<Text> _reinforcementText;
    Ref<UIReinforcementProgressBar> _progressBar;
    Ref<SceneObject> _progressIcon;
};

// A livelier plate, which pulses and swells while it shows. It slides by the effect on its own object.
class UIPanelAdvertisementIndicator final : public UIRewardWidget {
public:
    Event<> OnIndicatorShown;

    void Declare(Fields& fields) override;
    void Initialize() override;
    void Dispose() override;
    void SlideIn() override;
    void SetNumber(int number);
    void SetNumberInstantly(int number);

private:
    void OnSlidIn() override;
    void OnSlidOut() override;

    Ref<Text> text;
    Ref<UIPulseController> pulseController;
    Ref<SceneObject> scalableTransform;
    Vec3 targetScale{1.1f};
    float scaleDuration = 0.5f;
    Ease ease = Ease::InOutSine;
    float numberChangeDuration = 0.3f;

    Vec3 initialScale{1};
    Tween scaleTween;
};
