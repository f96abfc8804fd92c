/*
 * Passes Initialize, Execute and Dispose on to the panels in list order and answers which of them
 * are showing. The sound player is found and initialized first, because each panel is handed it. A
 * panel on its way in counts as showing, one on its way out does not.
 */
#include "ui/framework/UIPanelManager.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "ui/framework/UIPanelSoundPlayer.h"

void UIPanelManager::Declare(Fields& fields) {
    fields.Add("panels", panels);
    fields.Check(
        "panels", [this] { return Object()->GetInChildren<UIPanelSoundPlayer>() != nullptr; },
        "need a UIPanelSoundPlayer on the manager or below it");
}

void UIPanelManager::Initialize() {
    panelSoundPlayer = Object()->GetInChildren<UIPanelSoundPlayer>();
    panelSoundPlayer->Initialize();
    for (UIPanel* panel : panels) panel->Initialize(panelSoundPlayer);
}

void UIPanelManager::Execute() {
    for (UIPanel* panel : panels) panel->Execute();
}

void UIPanelManager::Dispose() {
    for (UIPanel* panel : panels) panel->Dispose();
}

void UIPanelManager::HideAllPanels(bool hideInstantly) {
    for (UIPanel* panel : panels) {
        // Panels that are hidden or already hiding are left alone, so a running hide is not
        // started over.
        if (panel->IsShowing()) panel->HidePanel(hideInstantly);
    }
}

bool UIPanelManager::IsAnyPanelShowing() const {
    return std::ranges::any_of(panels, [](const UIPanel* panel) { return panel->IsShowing(); });
}

bool UIPanelManager::IsAnyFullScreenPanelShowing() const {
    return std::ranges::any_of(panels,
                               [](const UIPanel* panel) { return panel->IsFullScreen() && panel->IsShowing(); });
}

UIPanel* UIPanelManager::FindPanel(const std::type_info& type) const {
    for (UIPanel* panel : panels) {
        // Compares the object's actual class, so a panel derived from the wanted class does not
        // match, as it would with dynamic_cast.
        if (typeid(*panel) == type) return panel;
    }
    return nullptr;
}
