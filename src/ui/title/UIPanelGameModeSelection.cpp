/*
 * Runs the choice between the three mode cards, with an AR switch whose state goes out together
 * with the chosen mode. Showing the panel restores the cards and keeps the back button off until
 * the show has completed. A tap on the campaign or quick battle card then goes through Select to
 * OnGameModeSelected, while multiplayer starts a timed notice that ends by showing the panel
 * again. That notice is one tween, so leaving, choosing, hiding and disposing each have to kill it
 * before its end can act on the panel.
 */
#include "ui/title/UIPanelGameModeSelection.h"

#include "engine/content/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/data/RuntimeDataManager.h"
#include "framework/adapters/VXAnalytics.h"
#include "ui/buttons/UIPanelButtonToggleAnimateSwitch.h"
#include "ui/effects/UIPanelEffectSlideInOutMultipleButton.h"
#include "ui/framework/UITween.h"
#include "ui/title/UIPanelGameModeSelectionCard.h"

namespace {

constexpr float ComingSoonFadeInSeconds = 0.3f;
constexpr float ComingSoonStaySeconds = 3;
constexpr float ComingSoonFadeOutSeconds = 0.15f;

}  // namespace

void UIPanelGameModeSelection::Declare(Fields& fields) {
    UIPanel::Declare(fields);
    fields.Add("hideButton", hideButton);
    fields.Add("arModeToggle", arModeToggle);
    fields.Add("campaignCard", campaignCard);
    fields.Add("quickBattleCard", quickBattleCard);
    fields.Add("multiplayerCard", multiplayerCard);
    fields.Add("arCardFadeOutDuration", arCardFadeOutDuration);
    fields.Add("cardTextFadeDuration", cardTextFadeDuration);
    fields.Add("comingSoonView", comingSoonView);
    fields.Add("effectSlideInOutMultipleButton", effectSlideInOutMultipleButton);
    // The card itself treats its lock as optional, but OnShowPanelStartedAction uses this one
    // without a null test.
    fields.Check(
        "quickBattleCard", [this] { return quickBattleCard->Lock() != nullptr; }, "needs a lock");
}

void UIPanelGameModeSelection::Initialize(UIPanelSoundPlayer* soundPlayer) {
    UIPanel::Initialize(soundPlayer);
    campaignCard->OnCardSelected.Add(this, &UIPanelGameModeSelection::OnCampaignCardSelected);
    quickBattleCard->OnCardSelected.Add(this, &UIPanelGameModeSelection::OnQuickBattleCardSelected);
    multiplayerCard->OnCardSelected.Add(this, &UIPanelGameModeSelection::OnMultiplayerCardSelected);
    for (UIPanelGameModeSelectionCard* card : Cards()) card->Initialize();
    hideButton->AddButtonOnClickEvent(this, &UIPanelGameModeSelection::OnBackButtonTapped);
}

void UIPanelGameModeSelection::Execute() {
    // isGameModeSelected shuts out the back key between a choice and the end of the hide. The
    // simulated click takes the same route as a tap, through OnBackButtonTapped.
    if (currentPanelState == PanelState::Showing && !isGameModeSelected && WasBackReleased()) {
        hideButton->SimulateClick();
    }
}

void UIPanelGameModeSelection::Dispose() {
    UIPanel::Dispose();
    for (UIPanelGameModeSelectionCard* card : Cards()) card->OnCardSelected.RemoveAll(this);
    // The notice's end calls back into this panel, so it must not outlive it.
    KillEffects();
}

void UIPanelGameModeSelection::FadeOutARCard() {
    // Fades all three cards; ResetCardVisuals brings them back at the next show.
    for (UIPanelGameModeSelectionCard* card : Cards()) card->FadeOutCard(arCardFadeOutDuration);
    effectSlideInOutMultipleButton->FadeOutBgAndGraphics(arCardFadeOutDuration);
    arModeToggle->Hide();
}

void UIPanelGameModeSelection::OnShowPanelStartedAction() {
    UIPanel::OnShowPanelStartedAction();
    for (UIPanelGameModeSelectionCard* card : Cards()) card->ResetCardVisuals();
    // Read again at each show, so a mode unlocked since the last one opens here.
    quickBattleCard->Lock()->ToggleLock(!RuntimeDataManager::IsQuickBattleUnlocked());
    arModeToggle->Show();
    hideButton->ToggleButtonInteractable(false);
}

void UIPanelGameModeSelection::OnShowPanelCompleteAction() {
    for (UIPanelGameModeSelectionCard* card : Cards()) card->FadeInText(cardTextFadeDuration);
    hideButton->ToggleButtonInteractable(true);
}

void UIPanelGameModeSelection::OnHidePanelCompleteAction() {
    // Makes the back key work again for the next show.
    isGameModeSelected = false;
    for (UIPanelGameModeSelectionCard* card : Cards()) card->StopVisualFX();
    arModeToggle->Hide();
    CloseComingSoon();
}

std::array<UIPanelGameModeSelectionCard*, 3> UIPanelGameModeSelection::Cards() const {
    return {campaignCard, quickBattleCard, multiplayerCard};
}

void UIPanelGameModeSelection::OnBackButtonTapped() {
    CloseComingSoon();  // or its end could bring the panel back
    HidePanel(false);
    arModeToggle->Hide();
}

void UIPanelGameModeSelection::OnMultiplayerCardSelected() {
    comingSoonView->Object()->SetActive(true);
    arModeToggle->Hide();
    VXAnalytics::LogMultiplayerTappedEvent();

    // A second tap during the notice starts it afresh; left running, the first sequence would
    // close it too early.
    KillEffects();
    // Fading in, waiting and fading out take 0.3 + 3 + 0.15 = 3.45 seconds, after which the panel
    // is shown again.
    comingSoonPopupTween = Tween::Sequence(this)
                               .Append(UITween::Fade(this, comingSoonView, 1, ComingSoonFadeInSeconds))
                               .Wait(ComingSoonStaySeconds)
                               .Append(UITween::Fade(this, comingSoonView, 0, ComingSoonFadeOutSeconds))
                               .OnComplete([this] {
                                   ShowPanel(false);
                                   CloseComingSoon();
                               });
}

void UIPanelGameModeSelection::Select(GameMode gameMode) {
    CloseComingSoon();
    // Set before the event goes out, so whatever a listener does already finds the choice made and
    // the way back closed.
    isGameModeSelected = true;
    hideButton->ToggleButtonInteractable(false);
    OnGameModeSelected(arModeToggle->IsToggled() ? XRMode::AR : XRMode::NonAR, gameMode);
}

void UIPanelGameModeSelection::CloseComingSoon() {
    // The kill comes first, or a fade still running could raise the alpha again after it is set to
    // 0.
    KillEffects();
    comingSoonView->SetAlpha(0);
    comingSoonView->Object()->SetActive(false);
}
