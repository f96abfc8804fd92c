#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class BezierSpline;

// Flies its object along a spline; but for the ease, at an even speed. To roll a ship on its way, make the ship a child
// of this object. In content:
//
//     PathTween:
//       path: BluePath        # an object with a BezierSpline, which must not move with this one
//       duration: 6
//       ease: InOutSine       # Linear unless given
//       faceForward: true     # turns +z along the path
//       playOnStart: false
class PathTween final : public Component {
public:
    void Declare(Fields& fields) override;

    // Puts the object at the start of the path at once, and sets off.
    void Restart();
    void Stop() { flight.Kill(); }
    bool IsPlaying() const { return flight.IsPlaying(); }

private:
    void Start() override;
    void Measure();
    void PlaceAt(float shareOfLength);

    Ref<BezierSpline> path;
    float duration = 1;
    Ease ease = Ease::Linear;
    bool faceForward = true;
    bool playOnStart = false;

    std::vector<float> lengths;  // of the path up to evenly spread values of its progress
    Tween flight;
};
