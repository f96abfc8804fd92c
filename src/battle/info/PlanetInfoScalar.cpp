/*
 * Sets a display's scales once for its planet, then grows the labels as the camera moves away.
 * `Initialize` records the labels' scales and those of their numbers at growth 1, and
 * `KeepLegible` multiplies the recorded scales by the growth, so growth does not build up over the
 * frames. The measuring methods divide the current growth out again to give sizes that do not
 * depend on the camera.
 */
#include "battle/info/PlanetInfoScalar.h"

#include <algorithm>

#include "battle/info/PlanetInfoGraph.h"
#include "battle/info/PlanetInfoGraphAttackHelper.h"
#include "engine/content/Fields.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"

namespace {

void Multiply(SceneObject* object, float factor) { object->SetLocalScale(object->LocalScale() * factor); }

constexpr Vec2 ReferenceScreen{1280, 720};  // the interface's

float HalfSize(const SceneObject& label) {
    const RectLayout* rect = label.Get<RectLayout>();
    return rect ? std::max(rect->Size().x, rect->Size().y) * label.WorldScale().x / 2 : 0;
}

}  // namespace

void PlanetInfoScalar::Declare(Fields& fields) {
    fields.Add("root", root);
    fields.Add("zoomIcon", zoomIcon);
    fields.Add("outline", outline);
    fields.Add("labels", labels);
    fields.Add("legibleCountSize", legibleCountSize);
}

// The factors multiply the scales found on the objects, so a second call would compound them.
void PlanetInfoScalar::Initialize(float planetScale) {
    if (planetScale <= 1) {
        Multiply(outline, planetScale);
    } else {
        Multiply(root, planetScale);
        // Cancels the root's growth: at planet scale 2 the root doubles and these halve.
        Multiply(zoomIcon, 1 / planetScale);
        for (SceneObject* label : labels) Multiply(label, 1 / planetScale);
    }
    labelScales.clear();
    for (const SceneObject* label : labels) labelScales.push_back(label->LocalScale());
    growth = 1;

    // Measured as authored, before the count is first hidden or pops in, so that neither changes how much they grow.
    numbers.clear();
    numberScales.clear();
    // Labels without a number are skipped, so an index into `numbers` need not be the label's
    // index.
    for (const SceneObject* label : labels) {
        if (Text* number = label->GetInChildren<Text>(Inactive::Include)) {
            numbers.emplace_back(number);
            numberScales.push_back(number->Object()->WorldScale().x);
        }
    }
}

float PlanetInfoScalar::GrowthAt(float pixelsPerUnit) const {
    // At least one pixel each way, so that the interface scale stays above 0.
    const Vec2 screen = glm::max(Screen::Size(), 1.0f);
    const float interfaceScale = std::min(screen.x / ReferenceScreen.x, screen.y / ReferenceScreen.y);
    // If 24 pixels a unit are legible on the reference screen, a 1920 by 1080 screen needs 24 *
    // 1.5 = 36. At 18 pixels a unit the labels then grow by 2; at 36 or more they stay at 1.
    return pixelsPerUnit > 0 ? std::max(1.0f, LegiblePixelsPerUnit() * interfaceScale / pixelsPerUnit) : 1;
}

void PlanetInfoScalar::KeepLegible(const Camera& camera) {
    // The sizes differ until `Initialize` has recorded the scales.
    if (legibleCountSize <= 0 || labelScales.size() != labels.size()) return;

    const Vec3 middle = root->Position();
    const Vec3 near = camera.WorldToScreenPoint(middle);
    // The planet is not in front of the camera, so the projection gives no usable distance and the
    // last growth stays.
    if (near.z <= 0) return;
    // The second point is one world unit up in the camera's own frame, so the difference in height
    // is the pixels a unit covers.
    const float grown = GrowthAt(camera.WorldToScreenPoint(middle + camera.Object()->Up()).y - near.y);
    if (grown == growth) return;
    growth = grown;
    for (size_t index = 0; index < labels.size(); ++index) labels[index]->SetLocalScale(labelScales[index] * growth);
}

float PlanetInfoScalar::Reach(float labelGrowth) const {
    float reach = 0;
    for (size_t index = 0; index < labels.size(); ++index) {
        const SceneObject& label = *labels[index];
        // The count is measured where it stands. A fight label may be anywhere round the ring, so
        // the distance of position 0 serves for all of them, scaled from the parent's units to the
        // world's.
        const float middle =
            index == 0 ? glm::length(label.Position() - root->Position())
                       : glm::length(PlanetInfoGraphAttackHelper::LabelPosition(0)) * label.Parent()->WorldScale().x;
        // The measured half size includes the current growth: 3 at growth 1.5 is 2 before growing,
        // and 4 for a `labelGrowth` of 2.
        reach = std::max(reach, middle + HalfSize(label) / growth * labelGrowth);
    }
    return reach;
}

float PlanetInfoScalar::Ring() const { return PlanetInfoGraph::CircleRadius * root->WorldScale().x; }

float PlanetInfoScalar::CountHeight() const {
    return labels.empty() ? 0 : glm::length(labels.front()->Position() - root->Position());
}

float PlanetInfoScalar::CountRadius() const { return labels.empty() ? 0 : HalfSize(*labels.front()) / growth; }

float PlanetInfoScalar::LabelRadius() const {
    float radius = 0;
    for (const SceneObject* label : labels) radius = std::max(radius, HalfSize(*label) / growth);
    return radius;
}

float PlanetInfoScalar::LegiblePixelsPerUnit() const {
    const float size = SmallestFontSize();
    return size > 0 ? legibleCountSize / size : 0;
}

// A number's font shrinks as it takes more digits. Those of a fight are shown while the count is hidden.
float PlanetInfoScalar::SmallestFontSize() const {
    // Infinity stands for no number being shown; the first number is then used, active or not.
    float smallest = Math::Infinity;
    for (size_t index = 0; index < numbers.size(); ++index) {
        if (numbers[index]->Object()->IsActiveInHierarchy())
            smallest = std::min(smallest, numbers[index]->FontSize() * numberScales[index]);
    }
    if (smallest < Math::Infinity) return smallest;
    return numbers.empty() ? 0 : numbers.front()->FontSize() * numberScales.front();
}
