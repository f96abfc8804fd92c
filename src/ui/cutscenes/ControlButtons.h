#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class Button;
class CanvasGroup;
class Text;

namespace VX::Cutscene {

// The close and subtitles buttons over a cut-scene. They leave by themselves a while after they were last asked for.
class ControlButtons final : public Component {
public:
    Event<> OnCloseButtonClicked, OnSubtitledButtonClicked;

    void Declare(Fields& fields) override;
    void Initialize();

    void Show();
    void Hide(bool immediately);
    void SetSubtitleToggle(bool subtitlesEnabled);

private:
    void RestartAutoHideTimer();

    Ref<CanvasGroup> _canvasGroup;
    Ref<Button> _closeButton, _subtitlesButton;
    Ref<Text> _subtitlesText;
    Color _subtitlesEnabledColor;

    Tween _visibilityTween, _autoHideTween;
    bool _isVisible = false;
};

}  // namespace VX::Cutscene
