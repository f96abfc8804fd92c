#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class RectLayout;

// Anchors panels of a full-screen parent to the screen's safe area, clear of notches and rounded corners. It touches
// them only when that area or the screen's size has changed.
class SafeAreaScaler final : public Component {
public:
    void Declare(Fields& fields) override;

    // Checks now, and also on an inactive object.
    void ForceUpdate();

private:
    void OnEnabled() override { ForceUpdate(); }
    void Update() override { ForceUpdate(); }

    bool enableOnAndroid = true;
    std::vector<Ref<RectLayout>> panelList;

    Rect cachedSafeArea;
    Vec2 cachedScreenSize;
};
