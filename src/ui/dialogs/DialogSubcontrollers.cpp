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
    fields.Add("root", root);
    fields.Add("showPosition", showPosition);
    fields.Add("button", button);
    fields.Add("nameText", nameText);
    fields.Add("portraitImage", portraitImage);
    fields.Add("lineImage", lineImage);
    fields.Add("fadeImage", fadeImage);
}

void CharacterController::Initialize() {
    initialPosition = root->AnchoredPosition().x;
    initialFadeColor = fadeImage->Color();
    button->OnClick.Add(this, [this] { OnClick(); });
}

void CharacterController::Configure(const Configuration::DialogCharacterData* character) {
    hasCharacter = character != nullptr;
    if (!character) return;

    nameText->SetText(character->Name);
    portraitImage->SetSprite(character->Portrait);
    lineImage->SetColor(character->Color);
    fadeImage->SetColor(character->Color * initialFadeColor);
}

void CharacterController::Show(Tween::Callback onComplete) {
    isVisible = true;
    SlideTo(showPosition).Eased(Ease::OutSine).OnComplete(std::move(onComplete));
}

void CharacterController::Hide() {
    isVisible = false;
    SlideTo(initialPosition).Eased(Ease::InSine);
}

void CharacterController::HideInstantly() {
    isVisible = false;
    sequence.Kill();
    root->SetAnchoredPosition({initialPosition, root->AnchoredPosition().y});
}

Tween CharacterController::SlideTo(float x) {
    sequence.Kill();
    sequence = UITween::Slide(this, root, {x, root->AnchoredPosition().y}, StepSeconds).Unscaled();
    return sequence;
}

void SubtitleController::Declare(Fields& fields) {
    fields.Add("canvasGroup", canvasGroup);
    fields.Add("subtitleText", subtitleText);
    fields.Add("lineImage", lineImage);
    fields.Add("container", container);
}

void SubtitleController::Configure(const Configuration::DialogLineData& line) {
    bool isRightToLeftText = false;
    const std::string_view text = line.GetSubtitlesForLanguage(
        ZQ::Base::Language::ZQBaseLanguageManager::Instance()->Language(), isRightToLeftText);
    isEmpty = text.find_first_not_of(" \t\r\n") == std::string_view::npos;
    subtitleText->SetText(WithDirection(text, isRightToLeftText));
    if (line.Character) lineImage->SetColor(line.Character->Color);
}

void SubtitleController::Show() {
    isVisible = true;
    sequence.Kill();
    if (isEmpty) return;

    sequence = Tween::Sequence(this)
                   .Append(Unfold(1, Ease::OutSine))
                   .Append(UITween::Fade(this, subtitleText, 1, StepSeconds).Eased(Ease::OutSine))
                   .Unscaled();
}

void SubtitleController::Hide(Tween::Callback onComplete) {
    isVisible = false;
    sequence.Kill();
    sequence = Tween::Sequence(this)
                   .Append(UITween::Fade(this, subtitleText, 0, StepSeconds).Eased(Ease::InSine))
                   .Append(Unfold(0, Ease::InSine))
                   .Unscaled()
                   .OnComplete(std::move(onComplete));
}

void SubtitleController::HideInstantly() {
    isVisible = false;
    sequence.Kill();
    container->SetLocalScale({0, 1, 1});
    canvasGroup->SetAlpha(0);
    subtitleText->SetAlpha(0);
}

Tween SubtitleController::Unfold(float share, Ease ease) {
    return Tween::Sequence(this)
        .Append(Tween::Scale(this, container, {share, 1, 1}, StepSeconds).Eased(ease))
        .Join(UITween::Fade(this, canvasGroup, share, StepSeconds).Eased(ease));
}

}  // namespace VX::Dialog::Subcontrollers
