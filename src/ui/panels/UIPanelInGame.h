#pragma once

#include "ui/buttons/UIPanelButtonHold.h"
#include "ui/framework/UIPanel.h"

class Text;
class TutorialUIGesture;
class UIPanelButtonToggle;

// Held, it lets the player pick a planet to zoom in on; tapped, it returns to the overview. One of its icons shows.
class UIPanelInGameChangeViewButton final : public UIPanelButtonHold {
public:
    void Declare(Fields& fields) override;
    void Initialize(UIPanelSoundPlayer* soundPlayer) override;
    void ShowOverviewStateIcon() { ShowIcon(false); }
    void ShowZoomedInStateIcon() { ShowIcon(true); }

private:
    void ShowIcon(bool zoomedIn);

    Ref<SceneObject> zoomInStateIcon;
    Ref<SceneObject> overviewStateIcon;
};

class UIPanelMainPopulationDisplay final : public Component {
public:
    void Declare(Fields& fields) override;
    void SetPopulationText(int population, int populationLimit);

private:
    Ref<Text> _populationText;
    Ref<Text> _populationLimitText;
};

class UIPanelMainPlanetDisplay final : public Component {
public:
    void Declare(Fields& fields) override;
    void Toggle(bool isOn);

private:
    Ref<SceneObject> planetModel;
};

// What lies over a running battle: the pause toggle, the population and, without AR, the Change View button. It decides
// nothing, and leaves the back button to the settings menu.
class UIPanelInGame final : public UIPanel {
public:
    Event<> OnButtonPauseClicked;  // raised before the toggle flips
    Event<> OnButtonChangeViewClicked;
    Event<bool> OnButtonChangeViewHold;

    void Declare(Fields& fields) override;
    void Initialize(UIPanelSoundPlayer* soundPlayer) override;
    void Dispose() override;

    bool IsStopTimeToggled() const;
    // Switches the pause toggle off, silently.
    void ResetPanel();
    void TogglePauseButton(bool toggle, bool playToggledSound);
    void DisplayPopulation(int population, int populationLimit);

    void ToggleChangeViewButtonTapParticle(bool toggle);
    void ToggleChangeViewButtonHoldParticle(bool toggle);
    void ToggleChangeViewButtonInteraction(bool toggle) { buttonChangeView->ToggleButtonInteractable(toggle); }
    void ShowChangeViewButtonOverviewStateIcon() { buttonChangeView->ShowOverviewStateIcon(); }
    void ShowChangeViewButtonZoomedInStateIcon() { buttonChangeView->ShowZoomedInStateIcon(); }
    void ReleaseChangeViewButtonTouch() { buttonChangeView->CancelTouch(); }

private:
    Ref<UIPanelMainPopulationDisplay> populationDisplay;
    Ref<UIPanelButtonToggle> buttonPause;
    Ref<UIPanelInGameChangeViewButton> buttonChangeView;
    Ref<TutorialUIGesture> changeViewTapParticle;
    Ref<TutorialUIGesture> changeViewHoldParticle;
};
