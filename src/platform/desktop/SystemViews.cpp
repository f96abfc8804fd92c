/*
 * Runs the dialog, the notice and the placeholder ad. A Show method fills the view once, and
 * Update then fades, counts down or watches the back button in unscaled time. Dialog answers and
 * the ad's closing destroy the object first and then call back, with a check for an object already
 * being destroyed, so that two inputs in one frame give one callback.
 */
#include "platform/desktop/SystemViews.h"

#include <utility>

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/core/Translation.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

constexpr float FadeSeconds = 0.15f;

// A whole fade takes FadeSeconds: a frame of 0.03 s moves the alpha by 0.03 / 0.15 = 0.2.
void FadeTowards(CanvasGroup& group, float alpha) {
    group.SetAlpha(Math::MoveTowards(group.Alpha(), alpha, Time::UnscaledDeltaTime() / FadeSeconds));
}

bool WasBackPressed() { return Input::WasKeyReleased(Key::Escape, InputListener::System); }

}  // namespace

void SystemDialogView::Declare(Fields& fields) {
    fields.Add("group", group);
    fields.Add("icon", icon);
    fields.Add("title", title);
    fields.Add("message", message);
    fields.Add("choices", choices);
    fields.Add("firstChoice", firstChoice);
    fields.Add("otherChoice", otherChoice);
}

void SystemDialogView::Show(SystemDialog value) {
    // Stored before the buttons are made, because their closures refer to the choices inside
    // dialog. The list must not change while the buttons exist.
    dialog = std::move(value);
    Object()->SetName(dialog.name);
    icon->SetSprite({.icon = Typesetter::FindIcon(dialog.icon)});
    for (const SystemDialog::Choice& choice : dialog.choices) {
        // The container must start empty: its child count picks the highlighted template for the
        // first button, and ShowTexts matches child i with choice i.
        Button* button = (choices->ChildCount() == 0 ? firstChoice : otherChoice).Instantiate(choices);
        button->Object()->SetName(choice.name);
        button->OnClick.Add(this, [this, &choice] { Answer(choice.onChosen); });
    }
    ShowTexts();
    // The consent form of a first run is up before the language has loaded.
    OnTranslationsLoaded.Add(this, &SystemDialogView::ShowTexts);
}

void SystemDialogView::ShowTexts() {
    title->SetText(Translate(dialog.title));
    message->SetText(Translate(dialog.message));
    for (int i = 0; i < choices->ChildCount(); ++i) {
        choices->Child(i)->GetInChildren<Text>()->SetText(Translate(dialog.choices[i].label));
    }
}

void SystemDialogView::Close() { Object()->Destroy(); }

void SystemDialogView::Update() {
    FadeTowards(*group, 1);
    if (dialog.onEscape && WasBackPressed()) Answer(dialog.onEscape);
}

void SystemDialogView::Answer(const std::function<void()>& onChosen) {
    if (Object()->IsBeingDestroyed()) return;  // two fingers may choose in one frame
    Close();
    // The callback lives in this view's dialog, so the view has to outlast the call. An empty one
    // would throw std::bad_function_call, so every choice needs an action.
    onChosen();
}

void SystemNoticeView::Declare(Fields& fields) {
    fields.Add("group", group);
    fields.Add("text", text);
    fields.Add("duration", duration);
}

void SystemNoticeView::Show(std::string_view value) {
    text->SetText(value);
    secondsLeft = duration;
}

void SystemNoticeView::Update() {
    secondsLeft -= Time::UnscaledDeltaTime();
    // Starts fading out when 0.15 s are left, just enough for the alpha to reach 0 as the object
    // goes.
    FadeTowards(*group, secondsLeft > FadeSeconds ? 1 : 0);
    if (secondsLeft <= 0) Object()->Destroy();
}

void PlaceholderAdView::Declare(Fields& fields) {
    fields.Add("title", title);
    fields.Add("message", message);
    fields.Add("countdown", countdown);
    fields.Add("ring", ring);
    fields.Add("closeButton", closeButton);
    fields.Add("duration", duration);
    // ShowProgress divides by the duration.
    fields.Check(
        "duration", [this] { return duration > 0; }, "must be above 0");
}

void PlaceholderAdView::Show(std::function<void(bool watched)> callback) {
    onClosed = std::move(callback);
    secondsLeft = duration;
    title->SetText(Translate("Advertisement"));
    message->SetText(Translate("This is a placeholder. Wait until the end to get your reward."));
    closeButton->OnClick.Add(this, [this] { Close(false); });
    ShowProgress();
}

void PlaceholderAdView::Update() {
    secondsLeft -= Time::UnscaledDeltaTime();
    // Time that has run out counts as watched, even if back is pressed in the same frame.
    // Returning here keeps ShowProgress from drawing a negative time.
    if (secondsLeft <= 0 || WasBackPressed()) return Close(secondsLeft <= 0);
    ShowProgress();
}

void PlaceholderAdView::ShowProgress() {
    // Rounded up, so 4.2 seconds show as 5 and the last second shows 1, not 0.
    countdown->SetText(std::to_string(Math::CeilToInt(secondsLeft)));
    ring->SetFillAmount(secondsLeft / duration);
}

void PlaceholderAdView::Close(bool watched) {
    if (Object()->IsBeingDestroyed()) return;
    Object()->Destroy();
    onClosed(watched);
}
