#pragma once

#include <span>
#include <typeinfo>
#include <vector>

#include "ui/framework/UIPanel.h"

// Runs the panels of a scene, in the order of `panels`. Its owner calls Initialize, Execute and Dispose. It needs a
// UIPanelSoundPlayer on its object or an active one below; templates/ui/PanelManager.yaml has one.
class UIPanelManager : public Component {
public:
    void Declare(Fields& fields) override;

    virtual void Initialize();
    void Execute();
    virtual void Dispose();

    // The first panel of exactly that class, or none.
    template <class T>
    T* GetPanel() const {
        return static_cast<T*>(FindPanel(typeid(T)));
    }
    std::span<const Ref<UIPanel>> Panels() const { return panels; }

    void HideAllPanels(bool hideInstantly);
    bool IsAnyPanelShowing() const;
    bool IsAnyFullScreenPanelShowing() const;

protected:
    Ref<UIPanelSoundPlayer> panelSoundPlayer;

private:
    UIPanel* FindPanel(const std::type_info& type) const;

    std::vector<Ref<UIPanel>> panels;
};
