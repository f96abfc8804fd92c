#include "ui/dialogs/DialogController.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Fields.h"
#include "engine/ui/Canvas.h"
#include "foundation/data/RuntimeDataManager.h"
#include "framework/haptics/HapticManager.h"
#include "levels/LevelController.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/dialogs/DialogSubcontrollers.h"

namespace VX::Dialog {

using Configuration::DialogData;
using Configuration::DialogLineData;

namespace {

constexpr float EndDelay = 1;  // seconds, in which the panels leave

int RunningLevelIndex() { return LevelController::Current()->LevelIndex(); }

}  // namespace

void DialogController::Declare(Fields& fields) {
    fields.Add("manager", manager);
    fields.Add("canvas", canvas);
    fields.Add("audioSource", audioSource);
    fields.Add("characterControllerLeft", sides[0].character);
    fields.Add("characterControllerRight", sides[1].character);
    fields.Add("subtitleControllerLeft", sides[0].subtitle);
    fields.Add("subtitleControllerRight", sides[1].subtitle);
}

void DialogController::Start() {
    instance = this;
    for (const Side& side : sides) {
        side.character->OnClick.Add(this, [this] {
            if (TrySkipCurrentLine()) ZQ::Haptics::HapticManager::Impact(ZQ::Haptics::ImpactFeedback::Medium);
        });
        side.character->Initialize();
        side.subtitle->Initialize();
    }
    canvas->SetEnabled(false);
    audioSource->SetMute(RuntimeDataManager::SFXMuted());
    RuntimeDataManager::OnSFXMuteToggled.Add(this, [this](bool isMuted) { audioSource->SetMute(isMuted); });
}

// Starting

void DialogController::TryStartLevelDialog(Events::DialogStandardEvents event, EndCallback onEnd,
                                           LineCallback onLineEnd) {
    TryStartDialog(manager->TryGetLevelDialog(RunningLevelIndex(), event), nullptr, std::move(onEnd),
                   std::move(onLineEnd));
}

void DialogController::TryStartLevelDialog(std::string_view eventName, EndCallback onEnd, LineCallback onLineEnd) {
    TryStartDialog(manager->TryGetLevelDialog(RunningLevelIndex(), eventName), nullptr, std::move(onEnd),
                   std::move(onLineEnd));
}

void DialogController::TryStartGlobalDialog(std::string_view eventName, EndCallback onEnd, LineCallback onLineEnd) {
    TryStartDialog(manager->TryGetGlobalDialog(eventName), nullptr, std::move(onEnd), std::move(onLineEnd));
}

void DialogController::TryStartPlanetDialog(Events::DialogPlanetEvents event, EndCallback onEnd,
                                            LineCallback onLineEnd) {
    TryStartDialog(manager->TryGetLevelDialog(RunningLevelIndex(), event), &levelDialogsCount, std::move(onEnd),
                   std::move(onLineEnd));
}

void DialogController::TryStartSpaceshipDialog(Events::DialogSpaceshipEvents event, EndCallback onEnd,
                                               LineCallback onLineEnd) {
    TryStartDialog(manager->TryGetLevelDialog(RunningLevelIndex(), event), &levelDialogsCount, std::move(onEnd),
                   std::move(onLineEnd));
}

void DialogController::TryStartLevelHologramDialog(int levelIndex, EndCallback onEnd, LineCallback onLineEnd) {
    TryStartDialog(manager->TryGetLevelHologramDialog(levelIndex), &levelHologramDialogsCount, std::move(onEnd),
                   std::move(onLineEnd));
}

void DialogController::TryStartDialog(const DialogData* dialog, UsageCounts* counts, EndCallback onEnd,
                                      LineCallback onLineEnd) {
    if (dialog && (!counts || IsDialogUnderQuotaLimit(dialog, *counts)) && isPlaybackEnabled) {
        if (counts) IncrementDialogUsage(dialog, *counts);
        // What is left to be called below is the callback of a dialog that this one cuts short.
        std::swap(onDialogEnd, onEnd);
        onDialogLineEnd = std::move(onLineEnd);
        StartDialog(dialog);
    }
    if (onEnd) onEnd();
}

bool DialogController::IsDialogUnderQuotaLimit(const DialogData* dialog, const UsageCounts& counts) {
    const auto uses = counts.find(dialog);
    return uses == counts.end() || uses->second < dialog->Configuration.Limit.MaxQuota;
}

void DialogController::IncrementDialogUsage(const DialogData* dialog, UsageCounts& counts) {
    if (dialog->Configuration.Limit.HasLimit) ++counts[dialog];
}

void DialogController::StartDialog(const DialogData* dialog) {
    isPaused = false;
    currentLineIndex = 0;
    currentDialog = dialog;
    canvas->SetEnabled(true);
    HidePanels();
    ShowCurrentLine();
}

// A line: the other side's words leave, the speaker comes in, and then the line plays.

void DialogController::ShowCurrentLine() {
    Interrupt();
    if (currentLineIndex >= std::ssize(currentDialog->Lines)) return EndDialog();

    SpeakingSide().subtitle->Configure(CurrentLine());
    SpeakingSide().character->Configure(CurrentLine().Character.get());
    if (!OtherSide().subtitle->IsVisible()) return ShowSpeaker();

    OtherSide().subtitle->Hide(WhileLineLasts(&DialogController::ShowSpeaker));
}

void DialogController::ShowSpeaker() {
    Subcontrollers::CharacterController* speaker = SpeakingSide().character;
    if (speaker->IsVisible() || !speaker->HasCharacter()) return PlayLine();

    speaker->Show(WhileLineLasts(&DialogController::PlayLine));
}

void DialogController::PlayLine() {
    Subcontrollers::SubtitleController* words = SpeakingSide().subtitle;
    if (!words->IsVisible()) words->Show();
    if (words->IsEmpty()) words->Hide();

    currentLineTween =
        Tween::Sequence(this).Wait(CurrentLine().Duration()).Unscaled().OnComplete([this] { EndLine(); });
    audioSource->SetClip(CurrentLine().AudioClip);
    audioSource->Play();
}

void DialogController::EndLine() {
    using enum DialogLineData::CharacterHideMode;
    if (CurrentLine().CharacterHideModeOnLineEnd == Self) SpeakingSide().character->Hide();
    if (CurrentLine().CharacterHideModeOnLineEnd == Opposite) OtherSide().character->Hide();

    // The callback may stop, pause or replace the dialog.
    const Tween::Callback showNextLine = WhileLineLasts(&DialogController::ShowCurrentLine);
    const int endedLine = currentLineIndex++;
    if (const LineCallback callback = onDialogLineEnd) callback(endedLine);
    showNextLine();
}

bool DialogController::TrySkipCurrentLine() {
    if (!currentDialog || isPaused || currentLineIndex >= std::ssize(currentDialog->Lines)) return false;

    Interrupt();
    EndLine();
    return true;
}

// Pausing

void DialogController::TryPauseDialog() {
    if (isPaused || !currentDialog) return;

    isPaused = true;
    wasVoicePlayingWhenPaused = audioSource->IsPlaying();
    audioSource->Pause();
    currentLineTween.Pause();
    for (Side& side : sides) {
        side.wasCharacterVisibleWhenPaused = side.character->IsVisible();
        side.wasSubtitleVisibleWhenPaused = side.subtitle->IsVisible();
    }
    HidePanels();
}

void DialogController::TryResumeDialog() {
    if (!isPaused || !currentDialog) return;

    isPaused = false;
    if (!currentLineTween.IsActive()) return ShowCurrentLine();

    if (wasVoicePlayingWhenPaused) audioSource->Play();
    currentLineTween.Resume();
    for (const Side& side : sides) {
        if (side.wasCharacterVisibleWhenPaused) side.character->Show();
        if (side.wasSubtitleVisibleWhenPaused) side.subtitle->Show();
    }
}

// Ending

void DialogController::TryStopDialog() {
    Interrupt();
    EndDialog();
}

void DialogController::TryStopDialogInstantly() {
    Interrupt();
    isPaused = false;
    currentDialog = nullptr;
    for (const Side& side : sides) {
        side.character->HideInstantly();
        side.subtitle->HideInstantly();
    }
    Close();
}

void DialogController::EndDialog() {
    isPaused = false;
    currentDialog = nullptr;
    HidePanels();
    currentLineTween = Tween::Sequence(this).Wait(EndDelay).Unscaled().OnComplete([this] { Close(); });
}

void DialogController::Close() {
    canvas->SetEnabled(false);
    onDialogLineEnd = nullptr;
    // Taken first, since it may start the next dialog.
    if (const EndCallback callback = std::exchange(onDialogEnd, nullptr)) callback();
}

void DialogController::Interrupt() {
    ++interruptions;
    currentLineTween.Kill();
    audioSource->Stop();
}

void DialogController::HidePanels() {
    for (const Side& side : sides) {
        side.character->Hide();
        side.subtitle->Hide();
    }
}

Tween::Callback DialogController::WhileLineLasts(void (DialogController::*step)()) {
    return [this, step, since = interruptions] {
        if (interruptions == since && !isPaused) (this->*step)();
    };
}

const DialogLineData& DialogController::CurrentLine() const { return *currentDialog->Lines[currentLineIndex]; }
DialogController::Side& DialogController::SpeakingSide() { return sides[CurrentLine().IsLeft ? 0 : 1]; }
DialogController::Side& DialogController::OtherSide() { return sides[CurrentLine().IsLeft ? 1 : 0]; }

}  // namespace VX::Dialog
