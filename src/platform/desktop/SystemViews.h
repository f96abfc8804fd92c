#pragma once

#include "engine/scene/SceneObject.h"
#include "platform/desktop/SystemScreens.h"

class Button;
class CanvasGroup;
class Image;
class Text;

// The components of the templates in templates/system. Each destroys its object when it is done.

class SystemDialogView final : public Component {
public:
    void Declare(Fields& fields) override;
    void Show(SystemDialog value);
    // Without an answer.
    void Close();

private:
    void Update() override;
    void ShowTexts();
    void Answer(const std::function<void()>& onChosen);

    Ref<CanvasGroup> group;
    Ref<Image> icon;
    Ref<Text> title;
    Ref<Text> message;
    Ref<SceneObject> choices;
    Template<Button> firstChoice;
    Template<Button> otherChoice;

    SystemDialog dialog;
};

class SystemNoticeView final : public Component {
public:
    void Declare(Fields& fields) override;
    void Show(std::string_view value);

private:
    void Update() override;

    Ref<CanvasGroup> group;
    Ref<Text> text;
    float duration = 3;  // seconds

    float secondsLeft = 0;
};

// Counts down and closes by itself. Its button, or the back button, closes it early.
class PlaceholderAdView final : public Component {
public:
    void Declare(Fields& fields) override;
    void Show(std::function<void(bool watched)> callback);

private:
    void Update() override;
    void ShowProgress();
    void Close(bool watched);

    Ref<Text> title;
    Ref<Text> message;
    Ref<Text> countdown;
    Ref<Image> ring;
    Ref<Button> closeButton;
    float duration = 5;  // seconds

    float secondsLeft = 0;
    std::function<void(bool watched)> onClosed;
};
