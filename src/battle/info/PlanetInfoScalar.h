#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class Camera;
class Text;

// Fits a display to its planet. It grows with a large planet, but does not shrink with a small one; only the rim does.
// The labels and the zoom icon are the same size everywhere, except that far from the camera all the labels grow
// alike, so that no number shown on them, the count or a fight's while the count is hidden, is drawn in a font smaller
// than `legibleCountSize` pixels on a screen of 720 lines (and as much larger on a larger screen as the interface is),
// as seen at the planet's middle. Only the count's pop-in draws it smaller for a moment. The first label is the count
// above the planet, the others are those of a fight, which stand round the ring.
class PlanetInfoScalar final : public Component {
public:
    void Declare(Fields& fields) override;

    void Initialize(float planetScale);
    void KeepLegible(const Camera& camera);

    // How much the labels grow where a world unit across the view covers that many pixels.
    float GrowthAt(float pixelsPerUnit) const;
    float Growth() const { return growth; }

    // In world units. How far from the planet's middle the display can reach across the camera's view: the count above
    // the planet, and the fight labels wherever they stand round the ring; with the labels grown by `labelGrowth`.
    float Reach() const { return Reach(growth); }
    float Reach(float labelGrowth) const;
    // The radius of the ring, within which the planet and its ships are.
    float Ring() const;
    // How far the count's middle stands above the planet's, and its radius before it grows.
    float CountHeight() const;
    float CountRadius() const;
    // The largest label's radius before it grows, and the pixels that a world unit covers on a 720-line screen below
    // which the labels grow; 0 when they never do.
    float LabelRadius() const;
    float LegiblePixelsPerUnit() const;

private:
    // In world units, before it grows: of the numbers shown, or the count's when none is.
    float SmallestFontSize() const;

    Ref<SceneObject> root;
    Ref<SceneObject> zoomIcon;
    Ref<SceneObject> outline;
    std::vector<Ref<SceneObject>> labels;
    float legibleCountSize = 0;  // 0 for labels that keep their size

    std::vector<Vec3> labelScales;  // before they grow
    float growth = 1;
    std::vector<Ref<Text>> numbers;   // of the labels that have one, the count's first
    std::vector<float> numberScales;  // from their fonts to world units, before they grow
};
