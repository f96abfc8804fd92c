/*
 * Moves the camera to its final place, by a flight or at once, and reports when the intro is over.
 * Initialize must come first, since it looks up the title panel that the flight shows. The
 * flight's timeline calls FadeInLogo, and the panel's OnPlayButtonShown then completes the
 * sequence. The instant way completes it before returning and leaves the panel to the caller.
 */
#include "flow/title/TitleScreenIntroCameraSequence.h"

#include "engine/content/Fields.h"
#include "foundation/data/RuntimeDataManager.h"
#include "foundation/utilities/AspectRatioHelper.h"
#include "ui/framework/UIPanelManager.h"
#include "ui/title/UIPanelTitleScreen.h"

void TitleScreenIntroCameraSequence::Declare(Fields& fields) {
    fields.Add("finalPos", finalPos);
    fields.Required("cameraMoveToFinalPosDuration", cameraMoveToFinalPosDuration);
    fields.Add("cameraTransform", camera);
    fields.Add("cameraMoveInEaseType", cameraMoveInEaseType);
    fields.Required("cameraAlternateFieldOfView", cameraAlternateFieldOfView);
    fields.Add("fadeInLogoDelay", fadeInLogoDelay);
}

void TitleScreenIntroCameraSequence::Initialize(const UIPanelManager* uiPanelManager) {
    titlePanel = uiPanelManager->GetPanel<UIPanelTitleScreen>();
    if (AspectRatioHelper::IsNarrow(camera)) camera->SetFieldOfView(cameraAlternateFieldOfView);
}

void TitleScreenIntroCameraSequence::Dispose() {
    introSequence.Kill();
    if (titlePanel) titlePanel->OnPlayButtonShown.RemoveAll(this);
}

void TitleScreenIntroCameraSequence::PlayIntroSequence() {
    introSequence.Kill();
    const Tween flight = Tween::MoveLocal(this, camera->Object(), finalPos, cameraMoveToFinalPosDuration);
    // The delay counts from the start of the sequence. With the default of 4 and a flight of 6
    // seconds, the logo starts 2 seconds before the camera arrives.
    introSequence = Tween::Sequence(this).Append(flight.Eased(cameraMoveInEaseType)).CallAt(fadeInLogoDelay, [this] {
        FadeInLogo();
    });
}

void TitleScreenIntroCameraSequence::PlayIntroSequenceInstantly() {
    introSequence.Kill();
    camera->Object()->SetLocalPosition(finalPos);
    OnIntroSequenceComplete(true);
}

void TitleScreenIntroCameraSequence::FadeInLogo() {
    // Listening starts before the panel is shown, so that the event cannot be missed.
    titlePanel->OnPlayButtonShown.Add(this, &TitleScreenIntroCameraSequence::TitleScreen_OnPlayButtonShown);
    titlePanel->ShowPanel(false);
    OnLogoStartedFadingIn();
}

void TitleScreenIntroCameraSequence::TitleScreen_OnPlayButtonShown() {
    titlePanel->OnPlayButtonShown.RemoveAll(this);
    OnIntroSequenceComplete(false);
    // This comes after the completion event, so its listeners still see a first playthrough. The
    // instant way does not mark it.
    if (RuntimeDataManager::IsFirstPlaythrough()) RuntimeDataManager::SetFirstPlaythroughCompleted();
}
