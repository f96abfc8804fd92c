#pragma once

#include "engine/scene/Component.h"
#include "foundation/utilities/FrameRateMeter.h"

class Text;

namespace KNCommon {

// Writes the frame rate into the first Text at or below its object. It stands still while the game is paused.
class FPSReadOut final : public Component {
public:
    void Declare(Fields& fields) override;

private:
    void Start() override;
    void Update() override;

    float updateInterval = 0.5f;  // seconds of scaled time

    Ref<Text> text;
    FrameRateMeter meter;
};

}  // namespace KNCommon
