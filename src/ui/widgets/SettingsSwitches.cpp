/*
 * Each switch reads its state from the saved settings when clicked and writes the opposite back,
 * so the settings and not the buttons hold the truth. Initialize adds the handlers and brings the
 * buttons in line with what was saved.
 */
#include "ui/widgets/SettingsSwitches.h"

#include "engine/content/Fields.h"
#include "foundation/data/RuntimeDataManager.h"
#include "framework/haptics/HapticManager.h"
#include "ui/buttons/UIPanelButtonToggle.h"

using ZQ::Haptics::HapticManager;

void SettingsSwitches::Declare(Fields& fields) {
    fields.Add("buttonSFX", buttonSFX);
    fields.Add("buttonMusic", buttonMusic);
    fields.Add("buttonVibrations", buttonVibrations);
}

void SettingsSwitches::Initialize() {
    buttonSFX->AddButtonOnClickEvent(this, [] { RuntimeDataManager::ToggleSFXMute(!RuntimeDataManager::SFXMuted()); });
    // Sound and music are stored as muted, while a switch shows on, hence the negation.
    buttonSFX->SetButtonToggle(!RuntimeDataManager::SFXMuted(), false);

    buttonMusic->AddButtonOnClickEvent(this,
                                       [] { RuntimeDataManager::ToggleMusicMute(!RuntimeDataManager::MusicMuted()); });
    buttonMusic->SetButtonToggle(!RuntimeDataManager::MusicMuted(), false);

    buttonVibrations->AddButtonOnClickEvent(this, [] {
        // The new value is worked out once, so the haptics and the saved setting cannot differ.
        const bool enabled = !RuntimeDataManager::VibrationsEnabled();
        HapticManager::ToggleHaptics(enabled);
        RuntimeDataManager::SaveVibrationsState(enabled);
    });
    buttonVibrations->SetButtonToggle(RuntimeDataManager::VibrationsEnabled(), false);
    // A device without haptics does not show this switch.
    buttonVibrations->Object()->SetActive(HapticManager::IsSupported());
}
