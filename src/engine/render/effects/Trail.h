#pragma once

#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Gradient.h"
#include "engine/render/Renderer.h"

// A fading ribbon along the way that its object has lately come, in scaled time. It starts afresh whenever it is
// enabled. See EffectSpace for where it stays. In content, with the defaults:
//
//     Trail:
//       material: materials/effects/Trail.yaml
//       lifetime: 0.5                     # seconds
//       segments: 5                       # more bend more smoothly, and take longer to draw
//       width: 0.2                        # scales with the object
//       widthOverLife: [1, 0.3]           # a Curve, from the head to the tail
//       color: "#ffffff"
//       colorOverLife: ["#ffffff", "#ffffff00"]   # a Gradient, multiplied by `color`
class Trail final : public Renderer, public ActiveList<Trail> {
public:
    void Declare(Fields& fields) override;
    void Submit(DrawList& list) override;

    // Forgets the way so far, so that a jump leaves no streak.
    void Clear();
    void SetColor(Color value) { color = value; }

    // The engine calls it once a frame, when everything has moved.
    static void RecordAll();

private:
    struct Sample {
        Vec3 position;
        float time;
    };

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    const char* DefaultMaterialPath() const override { return "materials/effects/Trail.yaml"; }

    void Record(float now);

    float nextSampleTime = 0;
    std::vector<Sample> samples;  // the newest first; the head is the object itself
    Ref<SceneObject> space;

    float lifetime = 0.5f;
    int segments = 5;
    float width = 0.2f;
    Curve widthOverLife{std::vector<Curve::Key>{{0, 1}, {1, 0.3f}}};
    Color color;
    Gradient colorOverLife = Gradient().AddAlpha(0, 1).AddAlpha(1, 0);
};
