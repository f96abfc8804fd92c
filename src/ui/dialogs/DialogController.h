#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "ui/dialogs/DialogEvents.h"

class AudioSource;
class Canvas;

namespace VX::Dialog {

namespace Configuration {
struct DialogData;
struct DialogLineData;
class DialogManager;
}  // namespace Configuration
namespace Subcontrollers {
class CharacterController;
class SubtitleController;
}  // namespace Subcontrollers

// Plays the story dialog that belongs to an event of the game, in unscaled time. Every start runs its end callback
// once: inside the call when nothing is played, else a second after the dialog, or when another takes its place.
class DialogController final : public Component {
public:
    using EndCallback = std::function<void()>;
    using LineCallback = std::function<void(int lineIndex)>;

    // The game scene's; null while that scene ends.
    static DialogController* Instance() { return instance; }

    void Declare(Fields& fields) override;

    void TryStartLevelDialog(Events::DialogStandardEvents event, EndCallback onEnd = {}, LineCallback onLineEnd = {});
    void TryStartLevelDialog(std::string_view eventName, EndCallback onEnd = {}, LineCallback onLineEnd = {});
    void TryStartGlobalDialog(std::string_view eventName, EndCallback onEnd = {}, LineCallback onLineEnd = {});
    // These three keep to a dialog's limit.
    void TryStartPlanetDialog(Events::DialogPlanetEvents event, EndCallback onEnd = {}, LineCallback onLineEnd = {});
    void TryStartSpaceshipDialog(Events::DialogSpaceshipEvents event, EndCallback onEnd = {},
                                 LineCallback onLineEnd = {});
    void TryStartLevelHologramDialog(int levelIndex, EndCallback onEnd = {}, LineCallback onLineEnd = {});

    bool TrySkipCurrentLine();
    void TryPauseDialog();
    void TryResumeDialog();
    void TryStopDialog();
    void TryStopDialogInstantly();

    void ClearRegularDialogUsage() { _levelDialogsCount.clear(); }
    void ClearHologramDialogUsage() { _levelHologramDialogsCount.clear(); }

    // Overrides DialogFeatureFlags::DialogsEnabled for this scene, to try dialogs out while the game has them off.
    void SetPlaybackEnabled(bool enabled) { isPlaybackEnabled = enabled; }

private:
    using UsageCounts = std::map<const Configuration::DialogData*, int>;

    // The left or the right of the screen.
    struct Side {
        Ref<Subcontrollers::CharacterController> character;
        Ref<Subcontrollers::SubtitleController> subtitle;
        bool wasCharacterVisibleWhenPaused = false;
        bool wasSubtitleVisibleWhenPaused = false;
    };

    static bool IsDialogUnderQuotaLimit(const Configuration::DialogData* dialog, const UsageCounts& counts);
    static void IncrementDialogUsage(const Configuration::DialogData* dialog, UsageCounts& counts);

    void Start() override;
    void OnDestroyed() override { instance = nullptr; }

    // `counts` is null where no limit applies.
    void TryStartDialog(const Configuration::DialogData* dialog, UsageCounts* counts, EndCallback onEnd,
                        LineCallback onLineEnd);
    void StartDialog(const Configuration::DialogData* dialog);
    void ShowCurrentLine();
    void ShowSpeaker();
    void PlayLine();
    void EndLine();
    void EndDialog();
    void Close();

    void Interrupt();
    void HidePanels();
    // Runs `step` unless the line has been left by then.
    Tween::Callback WhileLineLasts(void (DialogController::*step)());
    const Configuration::DialogLineData& CurrentLine() const;
    Side& SpeakingSide();
    Side& OtherSide();

    static inline Ref<DialogController> instance;

    std::shared_ptr<const Configuration::DialogManager> _manager;
    Ref<Canvas> _canvas;
    Ref<AudioSource> _audioSource;
    std::array<Side, 2> sides;  // left, right

    bool isPlaybackEnabled = DialogFeatureFlags::DialogsEnabled;
    const Configuration::DialogData* _currentDialog = nullptr;  // lives as long as the manager
    int _currentLineIndex = 0;
    int interruptions = 0;
    Tween _currentLineTween;  // the line's timer, or the delay at the end
    EndCallback _onDialogEnd;
    LineCallback _onDialogLineEnd;
    UsageCounts _levelHologramDialogsCount, _levelDialogsCount;
    bool _isPaused = false;
    bool wasVoicePlayingWhenPaused = false;
};

}  // namespace VX::Dialog
