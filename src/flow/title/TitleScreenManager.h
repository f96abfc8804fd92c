#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "flow/title/TitleScreenPermissionChecker.h"
#include "foundation/data/GameConfig.h"

class TitleScreenIntroCameraSequence;
class TitleScreenShipController;
class TitleScreenUIPanelManager;
class TitleScreenVisuals;
namespace ZQ::Starter {
class ZQStarterAnimation;
}

// Runs the title scene. A run's first visit opens with the studio's mark and the camera's flight, a return from the
// game with the choice of modes, and any other with the title. The chosen modes reach the game scene in GameConfig.
class TitleScreenManager final : public Component {
public:
    void Declare(Fields& fields) override;

private:
    void OnCreated() override;
    void Start() override;
    void Update() override;
    void OnDestroyed() override;

    void BindEvents();
    void CleanEvents();
    void OpenWithIntro();
    void OpenInstantly();
    void ShowTitlePanels();
    void HideTitlePanels(bool instantly);
    void GoToGameScene();

    void ZqStarterAnimation_OnIntroSequenceComplete();
    void ZqStarterAnimation_OnOutroSequenceSkipped();
    void CameraIntroSequenceOnLogoStartedFadingIn();
    void CameraIntroSequenceOnIntroSequenceComplete(bool completedInstantly);
    void UIPanelTitleScreen_OnPlayButtonTapped();
    void UIPanelGameModeSelection_OnGameModeSelected(XRMode xrMode, GameMode gameMode);
    void PermissionChecker_OnPermissionResultReceived(bool hasPermission);
    void UIPanelPermission_OnCloseOrHideButtonClicked();
    void SceneLoader_OnLoadingAnimationInComplete();

    template <class T>
    T* Panel() const;

    Ref<ZQ::Starter::ZQStarterAnimation> zqStarterAnimation;
    Ref<TitleScreenUIPanelManager> uiPanelManager;
    Ref<TitleScreenVisuals> visuals;
    Ref<TitleScreenIntroCameraSequence> cameraIntroSequence;
    // Where the title music is joined, as shares of its length. The second is where the intro's music leads into it.
    float introSkippedMusicNormalizedTime = 0.09f;
    float introNotSkippedMusicNormalizedTime = 0.086f;
    Ref<TitleScreenShipController> shipController;

    std::optional<TitleScreenPermissionChecker> permissionChecker;
};
