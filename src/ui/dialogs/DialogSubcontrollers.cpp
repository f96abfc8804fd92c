/*
 * Slides a speaker's portrait along x and opens a subtitle box before its words fade in. Configure
 * loads the content, and Show and Hide then animate it. The visibility flags change at the call,
 * not when the motion ends, so whoever has to wait passes a callback. Each controller keeps its
 * running animation in one tween and kills it before the next, so that two never pull at the same
 * object.
 */
#include "ui/dialogs/DialogSubcontrollers.h"

#include "engine/content/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextDirection.h"
#include "framework/language/ZQBaseLanguageManager.h"
#include "ui/dialogs/DialogData.h"
#include "ui/framework/UITween.h"

namespace VX::Dialog::Subcontrollers {
namespace {

constexpr float StepSeconds = 0.3f;

}  // namespace

void CharacterController::Declare(Fields& fields) {
    fields.Add("_root", _root);
    fields.Add("_showPosition", _showPosition);
    fields.Add("_button", _button);
    fields.Add("_nameText", _nameText);
    fields.Add("_portraitImage", _portraitImage);
    fields.Add("_lineImage", _lineImage);
    fields.Add("_fadeImage", _fadeImage);
}

// Has to run before Configure and the hide calls, while the portrait still stands in its hidden
// place: they go back to the x and fade colour read here.
void CharacterController::Initialize() {
    _initialPosition = _root->AnchoredPosition().x;
    _initialFadeColor = _fadeImage->Color();
    _button->OnClick.Add(this, [this] { OnClick(); });
}

void CharacterController::Configure(const Configuration::DialogCharacterData* character) {
    // Null means a line without a speaker: only the flag changes, and the widgets keep the last
    // name, portrait and colours.
    hasCharacter = character != nullptr;
    if (!character) return;

    _nameText->SetText(character->Name);
    _portraitImage->SetSprite(character->Portrait);
    _lineImage->SetColor(character->Color);
    // Multiplies the recorded colour, not the present one, so tints do not pile up from speaker to
    // speaker.
    _fadeImage->SetColor(character->Color * _initialFadeColor);
}

void CharacterController::Show(Tween::Callback onComplete) {
    isVisible = true;
    SlideTo(_showPosition).Eased(Ease::OutSine).OnComplete(std::move(onComplete));
}

void CharacterController::Hide() {
    isVisible = false;
    SlideTo(_initialPosition).Eased(Ease::InSine);
}

void CharacterController::HideInstantly() {
    isVisible = false;
    _sequence.Kill();
    _root->SetAnchoredPosition({_initialPosition, _root->AnchoredPosition().y});
}

Tween CharacterController::SlideTo(float x) {
    _sequence.Kill();
    // Aims at the present y, so the move is purely sideways.
    _sequence = UITween::Slide(this, _root, {x, _root->AnchoredPosition().y}, StepSeconds).Unscaled();
    return _sequence;
}

void SubtitleController::Declare(Fields& fields) {
    fields.Add("_canvasGroup", _canvasGroup);
    fields.Add("_subtitleText", _subtitleText);
    fields.Add("_lineImage", _lineImage);
    fields.Add("_container", _container);
}

void SubtitleController::Configure(const Configuration::DialogLineData& line) {
    bool isRightToLeftText = false;
    const std::string_view text = line.GetSubtitlesForLanguage(
        ZQ::Base::Language::ZQBaseLanguageManager::Instance()->Language(), isRightToLeftText);
    // Blanks alone count as empty: two spaces give npos and so true, while a space and a letter
    // give index 1 and so false.
    isEmpty = text.find_first_not_of(" \t\r\n") == std::string_view::npos;
    _subtitleText->SetText(WithDirection(text, isRightToLeftText));
    if (line.Character) _lineImage->SetColor(line.Character->Color);
}

void SubtitleController::Show() {
    isVisible = true;
    _sequence.Kill();
    if (isEmpty) return;

    // The box opens from 0 to 0.3 seconds, and the words fade in from 0.3 to 0.6.
    _sequence = Tween::Sequence(this)
                    .Append(Unfold(1, Ease::OutSine))
                    .Append(UITween::Fade(this, _subtitleText, 1, StepSeconds).Eased(Ease::OutSine))
                    .Unscaled();
}

void SubtitleController::Hide(Tween::Callback onComplete) {
    isVisible = false;
    _sequence.Kill();
    _sequence = Tween::Sequence(this)
                    .Append(UITween::Fade(this, _subtitleText, 0, StepSeconds).Eased(Ease::InSine))
                    .Append(Unfold(0, Ease::InSine))
                    .Unscaled()
                    .OnComplete(std::move(onComplete));
}

// Writes the end state of Hide at once. Show starts from these three values, so all of them have
// to be reset.
void SubtitleController::HideInstantly() {
    isVisible = false;
    _sequence.Kill();
    _container->SetLocalScale({0, 1, 1});
    _canvasGroup->SetAlpha(0);
    _subtitleText->SetAlpha(0);
}

// The share is both the x scale and the box's alpha. Join runs the two side by side, so this takes
// one step, not two.
Tween SubtitleController::Unfold(float share, Ease ease) {
    return Tween::Sequence(this)
        .Append(Tween::Scale(this, _container, {share, 1, 1}, StepSeconds).Eased(ease))
        .Join(UITween::Fade(this, _canvasGroup, share, StepSeconds).Eased(ease));
}

}  // namespace VX::Dialog::Subcontrollers
