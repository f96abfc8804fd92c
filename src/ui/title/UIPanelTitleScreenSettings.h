#pragma once

#include "ui/framework/UIPanel.h"
#include "ui/widgets/SettingsSwitches.h"

// The switches and links beside the title panel. They can be used while they are still sliding in.
class UIPanelTitleScreenSettings final : public UIPanel {
public:
    void Declare(Fields& fields) override;
    void Initialize(UIPanelSoundPlayer* soundPlayer) override;

private:
    void OnShowPanelStartedAction() override;

    SettingsSwitches switches;
    Ref<UIPanelButton> privacyPolicyButton;
    Ref<UIPanelButton> rateUsButton;
};
