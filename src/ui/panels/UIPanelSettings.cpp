/*
 * Runs a pop-up menu and the edge button that opens it. Each choice is stored as a callback, the
 * menu is told to hide, and the callback runs once the hide has completed. Changes to the sky
 * setting are saved at once but logged once, when a choice closes the menu.
 */
#include "ui/panels/UIPanelSettings.h"

#include "engine/content/Fields.h"
#include "foundation/data/GameConfig.h"
#include "foundation/data/RuntimeDataManager.h"
#include "framework/adapters/VXAnalytics.h"
#include "ui/buttons/UIPanelButtonMultiToggle.h"
#include "ui/widgets/TitleScreenUILanguageController.h"

namespace {

bool IsAR() { return GameConfigExtensions::IsAR(GameConfig::SelectedXRMode()); }

}  // namespace

void UIPanelSettings::Declare(Fields& fields) {
    UIPanelPopUp::Declare(fields);
    fields.Required("buttonSettings", buttonSettings);
    fields.Add("_uiLanguageController", _uiLanguageController);
    fields.Add("buttonHide", buttonHide);
    fields.Add("buttonResume", buttonResume);
    fields.Add("buttonRestartLevel", buttonRestartLevel);
    fields.Add("buttonLevelSelection", buttonLevelSelection);
    fields.Add("buttonReturnHome", buttonReturnHome);
    switches.Declare(fields);
    fields.Add("buttonAR", buttonAR);
    fields.Add("gapNonAR", gapNonAR);
}

void UIPanelSettings::Initialize(UIPanelSoundPlayer* soundPlayer) {
    _uiLanguageController->UpdateLogoLanguage();
    UIPanelPopUp::Initialize(soundPlayer);
    buttonSettings.Initialize(soundPlayer);
    buttonSettings.Button()->AddButtonOnClickEvent(this, &UIPanelSettings::ToggleMenu);
    ShowPreGameLayout(true);

    buttonHide->AddButtonOnClickEvent(this, [this] { CloseAndStay(OnButtonResumeClicked); });
    buttonResume->AddButtonOnClickEvent(this, [this] { CloseAndStay(OnButtonResumeClicked); });
    buttonRestartLevel->AddButtonOnClickEvent(this, [this] { CloseAndStay(OnButtonRestartClicked); });
    buttonLevelSelection->AddButtonOnClickEvent(this, [this] { CloseAndLeave(OnButtonLevelSelectClicked); });
    buttonReturnHome->AddButtonOnClickEvent(this, [this] { CloseAndLeave(OnButtonReturnHomeClicked); });
    switches.Initialize();

    if (!IsAR()) return;
    buttonAR->AddButtonOnClickEvent(this, &UIPanelSettings::ButtonAR_OnClicked);
    buttonAR->SetCurrentStateBasedOnValue(static_cast<float>(RuntimeDataManager::SkyboxTransparency()));
}

void UIPanelSettings::Execute() {
    // While the menu is down and its button is in sight, the back key opens the menu; otherwise
    // the key stands for resume.
    if (currentPanelState == PanelState::Hidden && buttonSettings.IsSlidIn()) {
        if (WasBackReleased()) buttonSettings.Button()->SimulateClick();
    } else {
        MapBackTo(buttonResume);
    }
}

void UIPanelSettings::Dispose() {
    UIPanelPopUp::Dispose();
    buttonSettings.Dispose();
}

void UIPanelSettings::HidePanel(bool hideInstantly) {
    // An animated hide is passed on only while the panel is showing. The choice is stored before
    // this call, so a later click can still replace it.
    if (hideInstantly || IsShowing()) UIPanelPopUp::HidePanel(hideInstantly);
}

void UIPanelSettings::ShowPreGameLayout(bool enable) {
    const bool isCampaign = GameConfigExtensions::IsCampaign(GameConfig::SelectedGameMode());
    // In an AR campaign battle, restart, level selection and the sky switch are all visible. In a
    // quick battle without AR just restart remains of the three, and the gap fills the switch's
    // place.
    const bool hasSkySwitch = !enable && IsAR();
    buttonRestartLevel->Object()->SetActive(!enable);
    buttonLevelSelection->Object()->SetActive(!enable && isCampaign);
    buttonAR->Object()->SetActive(hasSkySwitch);
    gapNonAR->SetActive(!hasSkySwitch);
}

void UIPanelSettings::ToggleMenu() {
    // Despite the name this only opens the menu. The button slides out here and comes back through
    // ToggleSettingsButton.
    ToggleSettingsButton(false);
    ShowPanel(false);
    OnButtonSettingsClicked();
}

void UIPanelSettings::OnHidePanelComplete() {
    UIPanelPopUp::OnHidePanelComplete();
    // The callback is emptied before it is called, so it can't run again after a later hide, and
    // one stored while it runs is kept.
    if (const auto callback = std::exchange(onPanelHiddenCallback, nullptr)) callback();
}

void UIPanelSettings::CloseAndStay(const Event<>& choice) {
    onPanelHiddenCallback = choice;
    ReportSkyboxChange();
    HidePanel(false);
}

void UIPanelSettings::CloseAndLeave(const Event<>& choice) {
    // The event is captured by reference and used after this call has returned, so it must outlive
    // the hide, as the panel's own events do. Unlike CloseAndStay, the sky change is logged after
    // the menu has closed.
    onPanelHiddenCallback = [this, &choice] {
        ReportSkyboxChange();
        choice();
    };
    HidePanel(false);
}

void UIPanelSettings::ButtonAR_OnClicked() {
    const int value = static_cast<int>(buttonAR->CurrentToggledValue());
    RuntimeDataManager::SetSkyboxTransparency(static_cast<SkyboxTransparencyType>(value));
    skyboxSettingChanged = true;
}

void UIPanelSettings::ReportSkyboxChange() {
    // Three clicks on the switch give one log entry, and so does a switch turned back to its first
    // value, since only the flag is looked at.
    if (std::exchange(skyboxSettingChanged, false)) VXAnalytics::LogSkyboxTransparancyChanged();
}
