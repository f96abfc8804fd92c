#pragma once

#include <string_view>

#include "engine/scene/Component.h"

class UIPanel;
class UIPanelButtonToggleAnimateSwitch;

// Owns the stored AR switch, which refuses to be on while AR is unsupported.
class ARToggleStateController final : public Component {
public:
    static constexpr std::string_view ArToggleStateKey = "ARToggleState";

    void Declare(Fields& fields) override;

private:
    void OnCreated() override;
    void ShowStoredState();
    void ChangeToggleState();

    Ref<UIPanelButtonToggleAnimateSwitch> _arToggle;
    Ref<UIPanel> _uiPopupPanel;
};
