#pragma once

#include <optional>

#include "engine/tween/Tween.h"
#include "foundation/sound/ActiveSoundInfo.h"
#include "foundation/utilities/InvokeHelper.h"
#include "ui/framework/UIPanel.h"

class CanvasGroup;
class Image;
class RectLayout;

// Ends a battle: the music gives way to a jingle, the outcome's effect plays, and then the buttons pop in. A button's
// event is raised before the panel starts to hide.
class UIPanelVictoryDefeat final : public UIPanel {
public:
    Event<> OnTryAgainButtonPressed, OnNextBattleButtonPressed, OnReturnHomeButtonPressed;
    Event<bool> OnPanelFullyShown;  // true after a victory

    void Declare(Fields& fields) override;
    void Initialize(UIPanelSoundPlayer* soundPlayer) override;
    void Execute() override;
    void Dispose() override;

    // The only way to show it.
    void ShowResult(bool isVictory);

private:
    using UIPanel::ShowPanel;

    void OnShowPanelStartedAction() override;
    void OnHidePanelStartedAction() override;
    void OnHidePanelCompleteAction() override;
    // Only the picked effect plays, and the direction of its report matters, so the two handlers below do the work.
    void OnEffectFinished() override {}
    void Effect_OnActivatedEffectComplete();
    void Effect_OnDeactivatedEffectComplete();

    void ConfigureButtons();
    void Choose(const Event<>& choice);
    void ResumeMusic();

    Ref<UIPanelEffect> victoryEffect;  // both are authored inactive
    Ref<UIPanelEffect> defeatEffect;
    float delayAfterPanelSoundPlayedForMusic = 0.5f;
    float mainMusicFadeIn = 5;
    Ref<UIPanelButton> _returnHomeButton;
    Ref<UIPanelButton> _nextBattleButton;
    Ref<UIPanelButton> _tryAgainButton;
    Ref<RectLayout> _groupTransform;
    Ref<CanvasGroup> _groupCanvasGroup;
    float _groupNarrowWidth = 0;  // for two buttons

    Ref<Image> _tryAgainImage;  // of the two buttons, kept from Initialize
    Ref<Image> _nextBattleImage;
    Color _tryAgainButtonDefaultColor;
    float _groupDefaultWidth = 0;
    Ref<UIPanelEffect> currentPanelEffect;  // from a show until its hide has completed
    std::optional<ActiveSoundInfo> panelActiveSoundInfo;
    InvokeHelper::Handle playMusicEnumerator;
    Tween _groupSequence;
    bool _isVictory = false;
};
