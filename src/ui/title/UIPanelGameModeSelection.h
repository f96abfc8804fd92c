#pragma once

#include <array>

#include "engine/tween/Tween.h"
#include "foundation/data/GameConfig.h"
#include "ui/framework/UIPanel.h"

class CanvasGroup;
class UIPanelButtonToggleAnimateSwitch;
class UIPanelEffectSlideInOutMultipleButton;
class UIPanelGameModeSelectionCard;

// The three cards of the game modes and the AR switch. A choice is reported at once, and after it there is no way back
// until the panel has been hidden. Multiplayer only shows a notice for a while.
class UIPanelGameModeSelection final : public UIPanel {
public:
    Event<XRMode, GameMode> OnGameModeSelected;

    void Declare(Fields& fields) override;
    void Initialize(UIPanelSoundPlayer* soundPlayer) override;
    void Execute() override;
    void Dispose() override;

    // Clears the screen for the dialog about the camera.
    void FadeOutARCard();
    void KillEffects() { comingSoonPopupTween.Kill(); }

private:
    void OnShowPanelStartedAction() override;
    void OnShowPanelCompleteAction() override;
    void OnHidePanelCompleteAction() override;

    std::array<UIPanelGameModeSelectionCard*, 3> Cards() const;
    void OnBackButtonTapped();
    void OnCampaignCardSelected() { Select(GameMode::Campaign); }
    void OnQuickBattleCardSelected() { Select(GameMode::QuickBattle); }
    void OnMultiplayerCardSelected();
    void Select(GameMode gameMode);
    void CloseComingSoon();

    Ref<UIPanelButton> hideButton;
    Ref<UIPanelButtonToggleAnimateSwitch> arModeToggle;
    Ref<UIPanelGameModeSelectionCard> campaignCard;
    Ref<UIPanelGameModeSelectionCard> quickBattleCard;
    Ref<UIPanelGameModeSelectionCard> multiplayerCard;
    float arCardFadeOutDuration = 0.15f;
    float cardTextFadeDuration = 0.3f;
    Ref<CanvasGroup> comingSoonView;
    Ref<UIPanelEffectSlideInOutMultipleButton> effectSlideInOutMultipleButton;

    bool isGameModeSelected = false;
    Tween comingSoonPopupTween;
};
