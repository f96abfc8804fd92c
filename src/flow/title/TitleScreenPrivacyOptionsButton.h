#pragma once

#include "engine/scene/Component.h"

class Button;
class UIPanelManager;

// Opens the privacy options. Its object is active only while the consent service asks for such a button; author it
// active.
class TitleScreenPrivacyOptionsButton final : public Component {
public:
    void Declare(Fields& fields) override;
    void OptOptions();

private:
    void Start() override;
    void PrivacyButtonRequired(bool required);

    Ref<Button> button;
    Ref<UIPanelManager> _uiPanelManager;
};
