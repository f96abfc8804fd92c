/*
 * Presents the outcome of a battle in a chain of callbacks. ShowResult pauses the music, picks the
 * effect and sound and starts the show; the end of the effect brings in the buttons. Hiding runs
 * the other way: the buttons pop out, the effect plays its exit, and its end completes the hide.
 * currentPanelEffect is set for that whole time and tells the methods whether a result is up.
 */
#include "ui/panels/UIPanelVictoryDefeat.h"

#include "engine/content/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "foundation/data/GameConfig.h"
#include "foundation/sound/GlobalMusicManager.h"
#include "ui/buttons/UIPanelButton.h"
#include "ui/effects/UIEffect.h"
#include "ui/framework/UIPanelSoundPlayer.h"
#include "ui/framework/UITween.h"

namespace {

Image* ImageOf(const UIPanelButton* button) { return button->Object()->Get<Image>(); }

}  // namespace

void UIPanelVictoryDefeat::Declare(Fields& fields) {
    UIPanel::Declare(fields);
    fields.Add("victoryEffect", victoryEffect);
    fields.Add("defeatEffect", defeatEffect);
    fields.Add("delayAfterPanelSoundPlayedForMusic", delayAfterPanelSoundPlayedForMusic);
    fields.Add("mainMusicFadeIn", mainMusicFadeIn);
    fields.Add("_returnHomeButton", _returnHomeButton);
    fields.Add("_nextBattleButton", _nextBattleButton);
    fields.Add("_tryAgainButton", _tryAgainButton);
    fields.Add("_groupTransform", _groupTransform);
    fields.Add("_groupCanvasGroup", _groupCanvasGroup);
    fields.Required("_groupNarrowWidth", _groupNarrowWidth);
    // Initialize uses both images without a null test, so it relies on this check.
    fields.Check(
        "_tryAgainButton", [this] { return ImageOf(_tryAgainButton) && ImageOf(_nextBattleButton); },
        "it and _nextBattleButton each need an Image");
}

void UIPanelVictoryDefeat::Initialize(UIPanelSoundPlayer* soundPlayer) {
    _tryAgainImage = ImageOf(_tryAgainButton);
    _nextBattleImage = ImageOf(_nextBattleButton);
    // The authored colour and width are kept here because ConfigureButtons overwrites both and
    // needs them again for the layout with three buttons.
    _tryAgainButtonDefaultColor = _tryAgainImage->Color();
    _groupDefaultWidth = _groupTransform->Size().x;
    UIPanel::Initialize(soundPlayer);

    for (UIPanelEffect* effect : {victoryEffect.Get(), defeatEffect.Get()}) {
        effect->OnActivatedEffectComplete.Add(this, &UIPanelVictoryDefeat::Effect_OnActivatedEffectComplete);
        effect->OnDeactivatedEffectComplete.Add(this, &UIPanelVictoryDefeat::Effect_OnDeactivatedEffectComplete);
    }
    _tryAgainButton->AddButtonOnClickEvent(this, [this] { Choose(OnTryAgainButtonPressed); });
    _nextBattleButton->AddButtonOnClickEvent(this, [this] { Choose(OnNextBattleButtonPressed); });
    _returnHomeButton->AddButtonOnClickEvent(this, [this] { Choose(OnReturnHomeButtonPressed); });
}

void UIPanelVictoryDefeat::Execute() {
    if (IsShowing() && WasBackReleased()) _returnHomeButton->SimulateClick();
}

void UIPanelVictoryDefeat::Dispose() {
    UIPanel::Dispose();
    _groupSequence.Kill();
}

void UIPanelVictoryDefeat::ShowResult(bool isVictory) {
    // This must come before the music is paused and the new effect is set, because a hide resumes
    // the music and clears currentPanelEffect.
    if (currentPanelEffect) HidePanel(true);  // the result before is still on its way out

    GlobalMusicManager::Instance()->PauseMusic(0);
    _isVictory = isVictory;
    currentPanelEffect = isVictory ? victoryEffect : defeatEffect;
    panelActiveSoundInfo = isVictory ? panelSoundPlayer->PlayVictorySound() : panelSoundPlayer->PlayDefeatSound();
    ConfigureButtons();
    _groupTransform->Object()->SetLocalScale(1);
    // The buttons stay invisible until the effect has finished and PopIn brings them up.
    _groupCanvasGroup->SetAlpha(0);
    ShowPanel(false);
}

void UIPanelVictoryDefeat::ConfigureButtons() {
    // A victory shows home and next battle, a campaign defeat home and try again, and a defeat in
    // a quick battle all three. Where try again stands in for next battle, it borrows that
    // button's colour.
    const bool hasAllThree = !_isVictory && GameConfigExtensions::IsQuickBattle(GameConfig::SelectedGameMode());
    _tryAgainButton->Object()->SetActive(!_isVictory);
    _nextBattleButton->Object()->SetActive(_isVictory || hasAllThree);
    _tryAgainImage->SetColor(hasAllThree ? _tryAgainButtonDefaultColor : _nextBattleImage->Color());
    _groupTransform->SetSize({hasAllThree ? _groupDefaultWidth : _groupNarrowWidth, _groupTransform->Size().y});
}

void UIPanelVictoryDefeat::OnShowPanelStartedAction() {
    if (!currentPanelEffect) return;

    currentPanelEffect->Object()->SetActive(true);
    currentPanelEffect->PlayActivatedEffect(false);
    // Without a sound there is no timer, and the music stays paused until the panel hides.
    if (!panelActiveSoundInfo) return;
    // A clip of 3 seconds with the default delay of 0.5 brings the music back after 3.5 seconds.
    playMusicEnumerator =
        InvokeHelper::InvokeRealTime(this, &UIPanelVictoryDefeat::ResumeMusic,
                                     panelActiveSoundInfo->ClipLength + delayAfterPanelSoundPlayedForMusic);
}

void UIPanelVictoryDefeat::Effect_OnActivatedEffectComplete() {
    if (currentPanelState != PanelState::TransitioningToShowing) return;  // the player has left already

    _groupSequence = UITween::PopIn(this, _groupTransform->Object(), _groupCanvasGroup).OnComplete([this] {
        OnPanelFullyShown(_isVictory);
    });
    // The show counts as complete when the buttons begin to pop in, while OnPanelFullyShown waits
    // for the end of that tween.
    OnShowPanelComplete();
}

void UIPanelVictoryDefeat::OnHidePanelStartedAction() {
    if (!currentPanelEffect) {  // it is not up, so there is nothing to play or to report
        currentPanelState = PanelState::Hidden;
        panelVisualsObjects->SetActive(false);
        return;
    }

    // The timer is cancelled because the music resumes right here; left alone, it could fire later
    // and resume music that the next result has paused.
    InvokeHelper::CancelInvoke(playMusicEnumerator);
    panelSoundPlayer->StopMusic(std::exchange(panelActiveSoundInfo, std::nullopt));
    ResumeMusic();

    // A pop-in still running would work on the same scale and alpha as the pop-out.
    _groupSequence.Kill();
    if (willTransitionInstantly) {
        currentPanelEffect->PlayDeactivatedEffect(true);
        return;
    }
    _groupSequence = UITween::PopOut(this, _groupTransform->Object(), _groupCanvasGroup).OnComplete([this] {
        currentPanelEffect->PlayDeactivatedEffect(false);
    });
}

void UIPanelVictoryDefeat::Effect_OnDeactivatedEffectComplete() {
    // A report that arrives when no hide is under way is ignored.
    if (currentPanelState == PanelState::TransitioningToHidden) OnHidePanelComplete();
}

void UIPanelVictoryDefeat::OnHidePanelCompleteAction() {
    currentPanelEffect->Object()->SetActive(false);
    // Clearing this marks the result as gone, so the next ShowResult needs no forced hide.
    currentPanelEffect = nullptr;
    for (UIPanelButton* button : buttonsInPanel) button->ResetEffect();
}

void UIPanelVictoryDefeat::Choose(const Event<>& choice) {
    choice();
    HidePanel(false);
}

void UIPanelVictoryDefeat::ResumeMusic() { GlobalMusicManager::Instance()->ResumeMusic(mainMusicFadeIn); }
