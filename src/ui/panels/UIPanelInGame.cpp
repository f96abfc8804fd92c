/*
 * Shows the controls and numbers over a battle and passes input on as events. Clicks and holds go
 * out through the panel's events; changes come back through its methods, which set the toggle, the
 * icons, the population and the two hints. The panel's own click handlers change no state, so
 * whoever listens has to call back to make a change visible. Initialize wires the buttons and
 * prepares the hints, and Dispose undoes the hold listener and disposes of the hints.
 */
#include "ui/panels/UIPanelInGame.h"

#include <string>

#include "engine/content/Fields.h"
#include "engine/ui/Text.h"
#include "foundation/data/GameConfig.h"
#include "ui/buttons/UIPanelButtonToggle.h"
#include "ui/hints/TutorialUIGesture.h"

namespace {

// For the gestures of TutorialUIGesture.cpp, passing true while the hint is already shown starts
// it over, so call this on a change and not on each frame.
void ToggleHint(TutorialUIGesture* hint, bool show) { show ? hint->Show() : hint->Hide(); }

}  // namespace

void UIPanelInGameChangeViewButton::Declare(Fields& fields) {
    UIPanelButtonHold::Declare(fields);
    fields.Add("zoomInStateIcon", zoomInStateIcon);
    fields.Add("overviewStateIcon", overviewStateIcon);
}

void UIPanelInGameChangeViewButton::Initialize(UIPanelSoundPlayer* soundPlayer) {
    UIPanelButtonHold::Initialize(soundPlayer);
    // Sets a defined first state, whichever icons were authored active.
    ShowOverviewStateIcon();
}

void UIPanelInGameChangeViewButton::ShowIcon(bool zoomedIn) {
    // Both icons are set on each call, so that exactly one is active whatever came before.
    zoomInStateIcon->SetActive(zoomedIn);
    overviewStateIcon->SetActive(!zoomedIn);
}

void UIPanelMainPopulationDisplay::Declare(Fields& fields) {
    fields.Add("_populationText", _populationText);
    fields.Add("_populationLimitText", _populationLimitText);
}

void UIPanelMainPopulationDisplay::SetPopulationText(int population, int populationLimit) {
    _populationText->SetText(std::to_string(population));
    _populationLimitText->SetText(std::to_string(populationLimit));
}

void UIPanelMainPlanetDisplay::Declare(Fields& fields) { fields.Add("planetModel", planetModel); }

void UIPanelMainPlanetDisplay::Toggle(bool isOn) { planetModel->SetActive(isOn); }

void UIPanelInGame::Declare(Fields& fields) {
    UIPanel::Declare(fields);
    fields.Add("populationDisplay", populationDisplay);
    fields.Add("buttonPause", buttonPause);
    fields.Add("buttonChangeView", buttonChangeView);
    fields.Add("changeViewTapParticle", changeViewTapParticle);
    fields.Add("changeViewHoldParticle", changeViewHoldParticle);
}

void UIPanelInGame::Initialize(UIPanelSoundPlayer* soundPlayer) {
    UIPanel::Initialize(soundPlayer);
    buttonPause->AddButtonOnClickEvent(this, [this] { OnButtonPauseClicked(); });
    // In AR the button is hidden and gets no listeners, so neither of the Change View events is
    // raised from here.
    if (GameConfigExtensions::IsAR(GameConfig::SelectedXRMode())) {
        buttonChangeView->Object()->SetActive(false);
    } else {
        buttonChangeView->AddButtonOnClickEvent(this, [this] { OnButtonChangeViewClicked(); });
        buttonChangeView->OnHold.Add(this, [this](bool isHolding) { OnButtonChangeViewHold(isHolding); });
    }
    // Tap and hold gestures store their authored pose in Initialize and return to it on each Show,
    // so this must precede the first toggle of a hint.
    changeViewTapParticle->Initialize();
    changeViewHoldParticle->Initialize();
}

void UIPanelInGame::Dispose() {
    UIPanel::Dispose();
    // Removes only this panel's listeners. It also runs in AR, where none were added.
    buttonChangeView->OnHold.RemoveAll(this);
    changeViewTapParticle->Dispose();
    changeViewHoldParticle->Dispose();
}

bool UIPanelInGame::IsStopTimeToggled() const { return buttonPause->IsToggled(); }

void UIPanelInGame::ResetPanel() {
    // A toggle that is already off is left untouched.
    if (IsStopTimeToggled()) TogglePauseButton(false, false);
}

void UIPanelInGame::TogglePauseButton(bool toggle, bool playToggledSound) {
    // Asks for the state before SetButtonToggle changes it: the effect is reset when the toggle
    // was on, whatever it becomes, and not when it goes from off to on.
    if (IsStopTimeToggled()) buttonPause->ResetEffect();
    buttonPause->SetButtonToggle(toggle, playToggledSound);
}

void UIPanelInGame::DisplayPopulation(int population, int populationLimit) {
    populationDisplay->SetPopulationText(population, populationLimit);
}

void UIPanelInGame::ToggleChangeViewButtonTapParticle(bool toggle) { ToggleHint(changeViewTapParticle, toggle); }

void UIPanelInGame::ToggleChangeViewButtonHoldParticle(bool toggle) { ToggleHint(changeViewHoldParticle, toggle); }
