#pragma once

#include "engine/core/Ref.h"

class Fields;
class UIPanelButtonToggle;

// The sound, music and vibration switches of a settings panel, which act at once. Its fields stand among the panel's.
class SettingsSwitches final : public Tracked {
public:
    void Declare(Fields& fields);
    // Call it after the buttons' own Initialize.
    void Initialize();

private:
    Ref<UIPanelButtonToggle> buttonSFX;
    Ref<UIPanelButtonToggle> buttonMusic;
    Ref<UIPanelButtonToggle> buttonVibrations;
};
