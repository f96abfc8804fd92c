/*
 * Runs the title panel: it passes the play button's tap and the effect's events on to its own
 * listeners, and turns the back key into a warning first and a quit second. The popup's isShowing
 * flag, not its visibility, decides which of the two a press means.
 */
#include "ui/title/UIPanelTitleScreen.h"

#include "engine/content/Fields.h"
#include "engine/core/Application.h"
#include "ui/buttons/UIPanelButton.h"
#include "ui/effects/UIPanelTitleScreenEffect.h"
#include "ui/widgets/TitleScreenUILanguageController.h"

void UIPanelTitleScreenBackButtonPopup::Declare(Fields& fields) {
    fields.Add("fadeOutDelay", fadeOutDelay);
    fields.Add("fadeOutDuration", fadeOutDuration);
}

void UIPanelTitleScreenBackButtonPopup::Initialize() {
    graphicAlphaDictionary.Record(Object()->GetAllInChildren<Graphic>(Inactive::Include));
}

void UIPanelTitleScreenBackButtonPopup::Show() {
    sequence.Kill();
    isShowing = true;
    // Undoes the alphas that an earlier fade has lowered.
    graphicAlphaDictionary.Set(true);
    Object()->SetActive(true);
    // With the default values the notice stands for 2 seconds and has faded by 2.5, but a second
    // press still quits until 4, since the delay also shifts the call that clears isShowing.
    sequence = Tween::Sequence(this)
                   .Append(graphicAlphaDictionary.Fade(this, false, fadeOutDuration))
                   .CallAt(fadeOutDelay, [this] { isShowing = false; })
                   .Delayed(fadeOutDelay)
                   .OnComplete([this] { Object()->SetActive(false); });
}

void UIPanelTitleScreenBackButtonPopup::Hide() {
    sequence.Kill();
    Object()->SetActive(false);
    // Cleared by hand, because the killed sequence no longer reaches its own call.
    isShowing = false;
}

void UIPanelTitleScreen::Declare(Fields& fields) {
    UIPanel::Declare(fields);
    fields.Add("uiLanguageController", uiLanguageController);
    fields.Add("playButton", playButton);
    fields.Add("backButtonPopup", backButtonPopup);
    fields.Add("titleScreenEffect", titleScreenEffect);
}

void UIPanelTitleScreen::Initialize(UIPanelSoundPlayer* soundPlayer) {
    UIPanel::Initialize(soundPlayer);
    uiLanguageController->UpdateLogoLanguage();
    playButton->AddButtonOnClickEvent(this, [this] { OnPlayButtonTapped(); });
    titleScreenEffect->OnAnimatedOut.Add(this, [this] { OnAnimatedOut(); });
    titleScreenEffect->OnPlayButtonShown.Add(this, [this] { OnPlayButtonShown(); });
    backButtonPopup->Initialize();
}

void UIPanelTitleScreen::Execute() {
    // Presses while the panel is in another state, such as hiding, neither warn nor quit.
    if (currentPanelState != PanelState::Showing || !WasBackReleased()) return;

    if (backButtonPopup->IsShowing()) {
        Application::Quit();
    } else {
        backButtonPopup->Show();
    }
}

void UIPanelTitleScreen::Dispose() {
    UIPanel::Dispose();
    titleScreenEffect->OnAnimatedOut.RemoveAll(this);
    titleScreenEffect->OnPlayButtonShown.RemoveAll(this);
    backButtonPopup->Dispose();
}

void UIPanelTitleScreen::AnimateOut() { titleScreenEffect->AnimateOut(); }

void UIPanelTitleScreen::OnHidePanelStartedAction() {
    UIPanel::OnHidePanelStartedAction();
    backButtonPopup->Hide();
}
