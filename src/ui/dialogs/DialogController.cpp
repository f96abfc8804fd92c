/*
 * Plays one dialog at a time, line by line, on two sides of the screen. The TryStart methods look
 * a dialog up and hand it to TryStartDialog, which checks the limit and the playback switch. Each
 * line then passes through ShowCurrentLine, ShowSpeaker, PlayLine and EndLine, until EndDialog and
 * Close finish the dialog. These steps wait for panels and for one timer; Interrupt stops the
 * timer and raises a count, by which WhileLineLasts recognises steps left over from an earlier
 * line and drops them.
 */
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
    fields.Add("_manager", _manager);
    fields.Add("_canvas", _canvas);
    fields.Add("_audioSource", _audioSource);
    fields.Add("_characterControllerLeft", sides[0].character);
    fields.Add("_characterControllerRight", sides[1].character);
    fields.Add("_subtitleControllerLeft", sides[0].subtitle);
    fields.Add("_subtitleControllerRight", sides[1].subtitle);
}

void DialogController::Start() {
    instance = this;
    for (const Side& side : sides) {
        side.character->OnClick.Add(this, [this] {
            // The haptic answers only a click that did skip a line.
            if (TrySkipCurrentLine()) ZQ::Haptics::HapticManager::Impact(ZQ::Haptics::ImpactFeedback::Medium);
        });
        side.character->Initialize();
        side.subtitle->Initialize();
    }
    _canvas->SetEnabled(false);
    // The event below tells of changes only, so the present state has to be set first.
    _audioSource->SetMute(RuntimeDataManager::SFXMuted());
    RuntimeDataManager::OnSFXMuteToggled.Add(this, [this](bool isMuted) { _audioSource->SetMute(isMuted); });
}

// Starting

void DialogController::TryStartLevelDialog(Events::DialogStandardEvents event, EndCallback onEnd,
                                           LineCallback onLineEnd) {
    TryStartDialog(_manager->TryGetLevelDialog(RunningLevelIndex(), event), nullptr, std::move(onEnd),
                   std::move(onLineEnd));
}

void DialogController::TryStartLevelDialog(std::string_view eventName, EndCallback onEnd, LineCallback onLineEnd) {
    TryStartDialog(_manager->TryGetLevelDialog(RunningLevelIndex(), eventName), nullptr, std::move(onEnd),
                   std::move(onLineEnd));
}

void DialogController::TryStartGlobalDialog(std::string_view eventName, EndCallback onEnd, LineCallback onLineEnd) {
    TryStartDialog(_manager->TryGetGlobalDialog(eventName), nullptr, std::move(onEnd), std::move(onLineEnd));
}

void DialogController::TryStartPlanetDialog(Events::DialogPlanetEvents event, EndCallback onEnd,
                                            LineCallback onLineEnd) {
    // Planet and spaceship dialogs share one table of uses. Holograms have another, so that each
    // can be cleared without the other.
    TryStartDialog(_manager->TryGetLevelDialog(RunningLevelIndex(), event), &_levelDialogsCount, std::move(onEnd),
                   std::move(onLineEnd));
}

void DialogController::TryStartSpaceshipDialog(Events::DialogSpaceshipEvents event, EndCallback onEnd,
                                               LineCallback onLineEnd) {
    TryStartDialog(_manager->TryGetLevelDialog(RunningLevelIndex(), event), &_levelDialogsCount, std::move(onEnd),
                   std::move(onLineEnd));
}

void DialogController::TryStartLevelHologramDialog(int levelIndex, EndCallback onEnd, LineCallback onLineEnd) {
    TryStartDialog(_manager->TryGetLevelHologramDialog(levelIndex), &_levelHologramDialogsCount, std::move(onEnd),
                   std::move(onLineEnd));
}

void DialogController::TryStartDialog(const DialogData* dialog, UsageCounts* counts, EndCallback onEnd,
                                      LineCallback onLineEnd) {
    // When any of these tests fails, a dialog that is already running goes on untouched.
    if (dialog && (!counts || IsDialogUnderQuotaLimit(dialog, *counts)) && isPlaybackEnabled) {
        if (counts) IncrementDialogUsage(dialog, *counts);
        // What is left to be called below is the callback of a dialog that this one cuts short.
        std::swap(_onDialogEnd, onEnd);
        _onDialogLineEnd = std::move(onLineEnd);
        StartDialog(dialog);
    }
    // After a refusal `onEnd` is still the caller's own, and it runs before this method returns.
    if (onEnd) onEnd();
}

bool DialogController::IsDialogUnderQuotaLimit(const DialogData* dialog, const UsageCounts& counts) {
    const auto uses = counts.find(dialog);
    // With a MaxQuota of 2, a dialog passes while it is absent or at 1 and is refused at 2. One
    // without a limit is never entered in the table, so it always passes.
    return uses == counts.end() || uses->second < dialog->Configuration.Limit.MaxQuota;
}

void DialogController::IncrementDialogUsage(const DialogData* dialog, UsageCounts& counts) {
    if (dialog->Configuration.Limit.HasLimit) ++counts[dialog];
}

void DialogController::StartDialog(const DialogData* dialog) {
    // The dialog being replaced may have been paused, and a flag left set would drop the steps of
    // the new one.
    _isPaused = false;
    _currentLineIndex = 0;
    _currentDialog = dialog;
    _canvas->SetEnabled(true);
    HidePanels();
    ShowCurrentLine();
}

// A line: the other side's words leave, the speaker comes in, and then the line plays.

void DialogController::ShowCurrentLine() {
    // Has to come before WhileLineLasts is called below, which captures the count that this
    // raises.
    Interrupt();
    // Also ends a dialog that has no lines at all.
    if (_currentLineIndex >= std::ssize(_currentDialog->Lines)) return EndDialog();

    SpeakingSide().subtitle->Configure(CurrentLine());
    SpeakingSide().character->Configure(CurrentLine().Character.get());
    if (!OtherSide().subtitle->IsVisible()) return ShowSpeaker();

    OtherSide().subtitle->Hide(WhileLineLasts(&DialogController::ShowSpeaker));
}

void DialogController::ShowSpeaker() {
    Subcontrollers::CharacterController* speaker = SpeakingSide().character;
    // There is nothing to wait for if the speaker is still up from an earlier line, or if the line
    // has no speaker.
    if (speaker->IsVisible() || !speaker->HasCharacter()) return PlayLine();

    speaker->Show(WhileLineLasts(&DialogController::PlayLine));
}

void DialogController::PlayLine() {
    Subcontrollers::SubtitleController* words = SpeakingSide().subtitle;
    if (!words->IsVisible()) words->Show();
    if (words->IsEmpty()) words->Hide();

    _currentLineTween =
        Tween::Sequence(this).Wait(CurrentLine().Duration()).Unscaled().OnComplete([this] { EndLine(); });
    _audioSource->SetClip(CurrentLine().AudioClip);
    _audioSource->Play();
}

void DialogController::EndLine() {
    using enum DialogLineData::CharacterHideMode;
    if (CurrentLine().CharacterHideModeOnLineEnd == Self) SpeakingSide().character->Hide();
    if (CurrentLine().CharacterHideModeOnLineEnd == Opposite) OtherSide().character->Hide();

    // The callback may stop, pause or replace the dialog.
    const Tween::Callback showNextLine = WhileLineLasts(&DialogController::ShowCurrentLine);
    // Moves on before the callback, so that a dialog paused in there resumes with the next line.
    // The callback still gets the index of the ended one.
    const int endedLine = _currentLineIndex++;
    // Called through a copy, because the callback may replace or clear the member while it runs.
    if (const LineCallback callback = _onDialogLineEnd) callback(endedLine);
    showNextLine();
}

bool DialogController::TrySkipCurrentLine() {
    // The index is past the end while the last line's callback runs, and EndLine would then read
    // outside the lines.
    if (!_currentDialog || _isPaused || _currentLineIndex >= std::ssize(_currentDialog->Lines)) return false;

    // Done after EndLine, this would cut off the line that had just begun.
    Interrupt();
    EndLine();
    return true;
}

// Pausing

void DialogController::TryPauseDialog() {
    if (_isPaused || !_currentDialog) return;

    _isPaused = true;
    // During a line's end delay the voice is already over, and resuming must not start it again.
    wasVoicePlayingWhenPaused = _audioSource->IsPlaying();
    _audioSource->Pause();
    _currentLineTween.Pause();
    // Noted before HidePanels, which takes away what is to be remembered.
    for (Side& side : sides) {
        side.wasCharacterVisibleWhenPaused = side.character->IsVisible();
        side.wasSubtitleVisibleWhenPaused = side.subtitle->IsVisible();
    }
    HidePanels();
}

void DialogController::TryResumeDialog() {
    if (!_isPaused || !_currentDialog) return;

    _isPaused = false;
    // Without an active timer, the pause came before the line was played, or in a line's end
    // callback after the index had moved on. In both cases the line at the index starts from its
    // beginning.
    if (!_currentLineTween.IsActive()) return ShowCurrentLine();

    if (wasVoicePlayingWhenPaused) _audioSource->Play();
    _currentLineTween.Resume();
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
    // Stops a running end delay too, so the end callback that was waiting for it runs from Close,
    // within this call.
    Interrupt();
    _isPaused = false;
    _currentDialog = nullptr;
    for (const Side& side : sides) {
        side.character->HideInstantly();
        side.subtitle->HideInstantly();
    }
    Close();
}

void DialogController::EndDialog() {
    _isPaused = false;
    // From here on, skipping, pausing and resuming do nothing, even during the end delay.
    _currentDialog = nullptr;
    HidePanels();
    // The delay uses the line's tween so that a new dialog's Interrupt kills it; otherwise Close
    // would turn the canvas off under that dialog.
    _currentLineTween = Tween::Sequence(this).Wait(EndDelay).Unscaled().OnComplete([this] { Close(); });
}

void DialogController::Close() {
    _canvas->SetEnabled(false);
    _onDialogLineEnd = nullptr;
    // Taken first, since it may start the next dialog.
    if (const EndCallback callback = std::exchange(_onDialogEnd, nullptr)) callback();
}

void DialogController::Interrupt() {
    ++interruptions;
    _currentLineTween.Kill();
    _audioSource->Stop();
}

void DialogController::HidePanels() {
    for (const Side& side : sides) {
        side.character->Hide();
        side.subtitle->Hide();
    }
}

Tween::Callback DialogController::WhileLineLasts(void (DialogController::*step)()) {
    // A step made at count 4 runs only while the count is 4; once Interrupt makes it 5, the step
    // is dropped. One that comes due during a pause is dropped too, and TryResumeDialog starts the
    // line over.
    return [this, step, since = interruptions] {
        if (interruptions == since && !_isPaused) (this->*step)();
    };
}

// Needs a current dialog and an index within its lines; neither is checked here.
const DialogLineData& DialogController::CurrentLine() const { return *_currentDialog->Lines[_currentLineIndex]; }
DialogController::Side& DialogController::SpeakingSide() { return sides[CurrentLine().IsLeft ? 0 : 1]; }
DialogController::Side& DialogController::OtherSide() { return sides[CurrentLine().IsLeft ? 1 : 0]; }

}  // namespace VX::Dialog
