#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class Button;
class CanvasGroup;
class Image;
class RectLayout;
class Text;

namespace VX::Dialog::Configuration {
struct DialogCharacterData;
struct DialogLineData;
}  // namespace VX::Dialog::Configuration

namespace VX::Dialog::Subcontrollers {

// A speaker's portrait, which slides in from its authored place beside the screen.
class CharacterController final : public Component {
public:
    Event<> OnClick;

    void Declare(Fields& fields) override;
    void Initialize();
    void Configure(const Configuration::DialogCharacterData* character);

    void Show(Tween::Callback onComplete = nullptr);
    void Hide();
    void HideInstantly();

    bool IsVisible() const { return isVisible; }
    bool HasCharacter() const { return hasCharacter; }

private:
    Tween SlideTo(float x);

    Ref<RectLayout> _root;
    float _showPosition = 0;  // anchored x
    Ref<Button> _button;
    Ref<Text> _nameText;
    Ref<Image> _portraitImage, _lineImage, _fadeImage;

    float _initialPosition = 0;
    Color _initialFadeColor;
    Tween _sequence;
    bool isVisible = false;
    bool hasCharacter = false;
};

// The box with a line's words. It unfolds sideways, and then the words fade in.
class SubtitleController final : public Component {
public:
    void Declare(Fields& fields) override;
    void Initialize() { HideInstantly(); }
    void Configure(const Configuration::DialogLineData& line);

    // An empty box stays folded, and still counts as visible.
    void Show();
    void Hide(Tween::Callback onComplete = nullptr);
    void HideInstantly();

    bool IsVisible() const { return isVisible; }
    bool IsEmpty() const { return isEmpty; }

private:
    Tween Unfold(float share, Ease ease);

    Ref<CanvasGroup> _canvasGroup;
    Ref<Text> _subtitleText;
    Ref<Image> _lineImage;
    Ref<SceneObject> _container;

    Tween _sequence;
    bool isVisible = false;
    bool isEmpty = true;
};

}  // namespace VX::Dialog::Subcontrollers
