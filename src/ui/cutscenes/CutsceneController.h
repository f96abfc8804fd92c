#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "ui/cutscenes/DataManager.h"

class Button;
class Canvas;
class Image;
class VideoPlayer;

namespace VX::Cutscene {

class ControlButtons;
namespace Configuration {
class CutsceneConfigManager;
}
namespace Subtitles {
class SubtitlesController;
}

// Plays the film that a level opens with: the screen fades to black, the music pauses, the film runs until it ends,
// fails or is closed, and the screen fades back. However it ends, the level starts.
class CutsceneController final : public Component {
public:
    Event<> OnCutsceneStarted, OnCutsceneStopped;

    // The game scene's; null while that scene ends.
    static CutsceneController* Instance() { return instance; }
    // From the first fade to the end of the last.
    static bool IsCutsceneRunning() { return instance && instance->stage != Stage::Idle; }

    void Declare(Fields& fields) override;

    // For a level without a cut-scene it runs the callback at once and returns false.
    bool TryStartCutscene(int levelIndex, std::function<void()> onFinishedCallback);

private:
    enum class Stage { Idle, Showing, Stopping };

    void Start() override;
    void LateUpdate() override;
    void OnDestroyed() override { instance = nullptr; }

    void Player_OnStarted();
    void Player_OnEndReached();
    void Player_OnError(const std::string& message);
    void ControlButtons_OnCloseButtonClicked();
    void ControlButtons_OnSubtitledButtonClicked();

    void StopCutscene();
    void FinishCutscene();
    void FadePanel(bool fadeIn, Tween::Callback onComplete);
    void ApplySubtitleSwitch();
    bool AreSubtitlesEnabled() const { return _dataManager->AreSubtitlesEnabled(); }
    int PlayTime() const;  // whole seconds
    int PlayTimePercentPlayed() const;

    static inline Ref<CutsceneController> instance;

    Ref<SceneObject> _camera;  // blacks out the game while the film plays
    Ref<VideoPlayer> _player;
    Ref<Subtitles::SubtitlesController> _subtitlesController;
    Ref<Canvas> _canvas;
    Ref<Button> _panelButton;
    Ref<Image> _panelImage;
    Ref<ControlButtons> _controlButtons;
    std::shared_ptr<const Configuration::CutsceneConfigManager> _cutsceneConfigManager;

    std::optional<Data::DataManager> _dataManager;
    Stage stage = Stage::Idle;
    int _currentLevelIndex = 0;
    bool _isCutsceneFirstPlay = false;
    std::function<void()> _onCutsceneFinishedCallback;
    Tween _panelSequence;
};

}  // namespace VX::Cutscene
