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

    Ref<RectLayout> root;
    float showPosition = 0;  // anchored x
    Ref<Button> button;
    Ref<Text> nameText;
    Ref<Image> portraitImage, lineImage, fadeImage;

    float initialPosition = 0;
    Color initialFadeColor;
    Tween sequence;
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

    Ref<CanvasGroup> canvasGroup;
    Ref<Text> subtitleText;
    Ref<Image> lineImage;
    Ref<SceneObject> container;

    Tween sequence;
    bool isVisible = false;
    bool isEmpty = true;
};

}  // namespace VX::Dialog::Subcontrollers
