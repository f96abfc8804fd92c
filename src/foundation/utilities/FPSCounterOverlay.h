#pragma once

#include "engine/scene/Component.h"
#include "foundation/utilities/FrameRateMeter.h"

class Text;

// The debug console's frame counter. It lies over everything, runs in unscaled time and is kept across scene loads.
class FPSCounterOverlay final : public Component {
public:
    static constexpr float UpdateInterval = 0.5f;  // seconds

    static bool IsVisible() { return instance != nullptr; }
    static void SetVisible(bool visible);

    void Declare(Fields& fields) override;

private:
    void Update() override;

    static inline Ref<FPSCounterOverlay> instance;

    Ref<Text> text;
    FrameRateMeter meter;
};
