/*
 * Shows either a notification for reinforcements that are pending or a button that offers them,
 * and slides the other widget out. Each show decides afresh which of the two applies. If neither
 * does, the panel hides itself at once and sets waitingToShow, which TryShowPanel uses to ask
 * again later.
 */
#include "ui/panels/UIPanelReinforcement.h"

#include "battle/reinforcements/ReinforcementHelper.h"
#include "battle/reinforcements/ReinforcementManager.h"
#include "engine/content/Fields.h"
#include "ui/buttons/UIPanelButton.h"

void UIPanelReinforcement::Declare(Fields& fields) {
    UIPanel::Declare(fields);
    fields.Add("reinforcementButton", reinforcementButton);
    fields.Add("reinforcementNotification", reinforcementNotification);
}

void UIPanelReinforcement::Initialize(UIPanelSoundPlayer* soundPlayer) {
    UIPanel::Initialize(soundPlayer);
    reinforcementButton->Initialize();
    reinforcementButton->Button()->AddButtonOnClickEvent(this, [this] { OnReinforcementButtonClicked(); });
    reinforcementButton->OnShown.Add(this, [this] { reinforcementButton->Button()->ToggleButtonInteractable(true); });
    reinforcementNotification->Initialize();
}

void UIPanelReinforcement::Dispose() {
    UIPanel::Dispose();
    reinforcementButton->OnShown.RemoveAll(this);
    reinforcementButton->Dispose();
    reinforcementNotification->Dispose();
}

void UIPanelReinforcement::SetRewardNumber(int number) {
    reinforcementButton->SetNumber(number, false);
    reinforcementNotification->SetNumber(number, false);
}

void UIPanelReinforcement::TryShowPanel() {
    // Does nothing unless a show was refused. The new attempt may be refused too, which sets the
    // flag again.
    if (waitingToShow) ShowPanel(false);
}

void UIPanelReinforcement::OnShowPanelStartedAction() {
    const bool isPending = ReinforcementManager::HasReinforcement();
    if (!isPending && !ReinforcementHelper::CanShowPanelInGame()) {
        HidePanel(true);
        // Set after the hide, because OnHidePanelStartedAction clears the flag; the other way
        // round the refused request would be forgotten.
        waitingToShow = true;
        return;
    }

    waitingToShow = false;
    UIPanel::OnShowPanelStartedAction();
    if (isPending) {
        reinforcementNotification->SlideIn();
        reinforcementButton->SlideOut();
    } else {
        reinforcementNotification->SlideOut();
        reinforcementButton->SlideIn();
    }
}

void UIPanelReinforcement::OnHidePanelStartedAction() {
    UIPanel::OnHidePanelStartedAction();
    // An ordinary hide withdraws a waiting request, so TryShowPanel won't bring the panel back
    // after it.
    waitingToShow = false;
    reinforcementButton->SlideOut();
    reinforcementNotification->SlideOut();
}
