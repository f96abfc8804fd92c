/*
 * Keeps a toggle button and a stored setting in step. The setting drives the button at creation
 * and again after each AR check, while a press goes the other way: it settles the button, then
 * stores the result.
 */
#include "flow/ar/ARToggleStateController.h"

#include "engine/content/Fields.h"
#include "flow/ar/ARSupportChecker.h"
#include "platform/StoredSettings.h"
#include "ui/buttons/UIPanelButtonToggleAnimateSwitch.h"
#include "ui/framework/UIPanel.h"

void ARToggleStateController::Declare(Fields& fields) {
    fields.Add("_arToggle", _arToggle);
    fields.Add("_uiPopupPanel", _uiPopupPanel);
}

void ARToggleStateController::OnCreated() {
    if (!StoredSettings::HasKey(ArToggleStateKey)) {
        StoredSettings::SetInt(ArToggleStateKey, ARSupportChecker::IsARSupported());
    }
    ShowStoredState();
    _arToggle->OnToggleTrigger.Add(this, &ARToggleStateController::ChangeToggleState);
    ARSupportChecker::OnARSessionStateChanged.Add(this, [this](ARSessionState) { ShowStoredState(); });
}

// The player's wish stays stored, so it holds again when AR comes back.
void ARToggleStateController::ShowStoredState() {
    const bool isWanted = StoredSettings::GetInt(ArToggleStateKey) == 1;
    _arToggle->SetButtonToggle(isWanted && !ARSupportChecker::IsARKnownUnsupported(), false);
}

void ARToggleStateController::ChangeToggleState() {
    const bool isWanted = !_arToggle->IsToggled();
    // Stricter than the test in ShowStoredState: while the first answer is awaited, a stored 1
    // still shows as on, but a press to switch on is refused and stores 0.
    const bool isOn = isWanted && ARSupportChecker::IsARSupported();
    if (isWanted && !isOn) _uiPopupPanel->ShowPanel(false);
    _arToggle->SetButtonToggle(isOn, isWanted);
    StoredSettings::SetInt(ArToggleStateKey, isOn);
}
