#pragma once

#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/effects/ParticleSettings.h"

// A still cloud of glowing points around its object, the same for the same seed. In content, with the defaults:
//
//     Starfield:
//       radii: 10        # of the ellipsoid that it fills; one number or three
//       hollow: 0        # the share of the radius that is left empty, which makes a ring about the y axis
//       crowding: 1      # above 1 draws the points towards the middle
//       arms: 0          # gathers them into that many spiral arms,
//       twist: 300       # which wind by these degrees from the middle to the rim
//       seed: 0
//       color: "#ffffff"
//       layers: [{count: 300, size: [0.2, 0.6], color: ["#80c0ff", "#ffffff"]}]
//
// A few large, faint points make a haze. Points fade as the camera comes near, so they never fill the view.
class Starfield final : public Renderer {
public:
    void Declare(Fields& fields) override;
    void Submit(DrawList& list) override;

    ::Color Color() const { return color; }
    void SetColor(::Color value) { color = value; }

private:
    struct Layer {
        void Declare(Fields& fields);

        int count = 0;
        ParticleRange size{1};
        Gradient color;  // each point takes a random place in it
    };
    struct Star {
        Vec3 position;
        float size;
        ::Color color;
    };

    void OnEnabled() override;
    const char* DefaultMaterialPath() const override { return "materials/effects/Glow.yaml"; }
    Vec3 DrawPosition(RandomStream& random) const;

    Vec3 radii{10};
    float hollow = 0;
    float crowding = 1;
    int arms = 0;
    float twist = 300;
    int seed = 0;
    ::Color color;
    std::vector<Layer> layers;

    std::vector<Star> stars;
};
