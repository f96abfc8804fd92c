#pragma once

#include "ui/framework/EdgeButton.h"
#include "ui/framework/UIPanelPopUp.h"
#include "ui/widgets/SettingsSwitches.h"

class TitleScreenUILanguageController;
class UIPanelButtonMultiToggle;

// The game scene's menu and the button that opens it. Its switches act at once; a choice that leaves the menu is
// reported when the menu has closed, and only the last one made.
class UIPanelSettings final : public UIPanelPopUp {
public:
    Event<> OnButtonSettingsClicked;
    Event<> OnButtonResumeClicked, OnButtonRestartClicked, OnButtonLevelSelectClicked, OnButtonReturnHomeClicked;

    void Declare(Fields& fields) override;
    void Initialize(UIPanelSoundPlayer* soundPlayer) override;
    void Execute() override;
    void Dispose() override;
    void HidePanel(bool hideInstantly) override;

    // Before a battle there is nothing to restart or to leave.
    void ShowPreGameLayout(bool enable);
    void ToggleSettingsButton(bool enable) { buttonSettings.Slide(enable); }
    void ToggleMenu();

private:
    void OnHidePanelComplete() override;
    void CloseAndStay(const Event<>& choice);
    void CloseAndLeave(const Event<>& choice);
    void ButtonAR_OnClicked();
    void ReportSkyboxChange();

    EdgeButton buttonSettings;
    Ref<TitleScreenUILanguageController> _uiLanguageController;
    Ref<UIPanelButton> buttonHide;
    Ref<UIPanelButton> buttonResume;
    Ref<UIPanelButton> buttonRestartLevel;
    Ref<UIPanelButton> buttonLevelSelection;
    Ref<UIPanelButton> buttonReturnHome;
    SettingsSwitches switches;
    Ref<UIPanelButtonMultiToggle> buttonAR;  // its values are those of SkyboxTransparencyType
    Ref<SceneObject> gapNonAR;               // stands in for buttonAR

    bool skyboxSettingChanged = false;
    Tween::Callback onPanelHiddenCallback;
};
