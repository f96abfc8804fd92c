#include "flow/camera/OpeningView.h"

#include <algorithm>
#include <map>

#include "battle/info/PlanetInfo.h"
#include "battle/info/PlanetInfoScalar.h"
#include "battle/planets/PlanetScaleSettings.h"
#include "foundation/settings/SettingsConnector.h"
#include "levels/data/LevelData.h"

namespace OpeningView {

namespace {

constexpr float ReferenceAspect = 16.0f / 9;
constexpr float ReferenceHalfHeight = 360;  // pixels
constexpr float Margin = 0.04f;             // of half the screen's height, kept clear at the edges
constexpr float MinPitch = 5;
constexpr float MaxPitch = 70;  // the overview's steepest
constexpr float TurnStep = 10;
constexpr float Slack = 1.08f;  // a disc away from the middle of the view looks a little larger
constexpr float PitchSteps[] = {0, 10, 20, 30, 40, 50, -5, -10};
constexpr float BackAways[] = {1, 1.3f, 1.7f, 2.2f, 3};  // of the asked-for offset

// On a screen whose half height is 1.
struct Seen {
    Vec2 center;
    float ring;
    Vec2 count;
    float countRadius;
};

bool Overlap(Vec2 a, float radiusOfA, Vec2 b, float radiusOfB) { return glm::length(a - b) < radiusOfA + radiusOfB; }

bool IsClear(std::span<const Disc> discs, Vec3 center, float distance, Vec3 angles, float halfHeight) {
    const Quat turn = Math::Euler(angles);
    const Quat unturn = Math::Inverse(turn);
    const Vec3 eye = center + turn * Vec3(0, 0, -distance);
    std::vector<Seen> seen;
    for (const Disc& disc : discs) {
        const Vec3 local = unturn * (disc.center - eye);
        if (local.z <= disc.reach) return false;
        const float scale = 1 / (local.z * halfHeight);
        const float slack = Slack * scale;
        const float growth = std::max(1.0f, disc.legiblePixelsPerUnit / (scale * ReferenceHalfHeight));
        const Vec2 middle = Vec2(local) * scale;
        const Seen each{middle, disc.ring * slack, middle + Vec2(0, disc.countHeight * scale),
                        disc.countRadius * growth * slack};
        const float reach = (disc.reach + disc.labelRadius * (growth - 1)) * slack;
        if (std::abs(middle.x) + reach > ReferenceAspect - Margin || std::abs(middle.y) + reach > 1 - Margin)
            return false;
        for (const Seen& other : seen) {
            if (Overlap(each.center, each.ring, other.center, other.ring) ||
                Overlap(each.count, each.countRadius, other.center, other.ring) ||
                Overlap(other.count, other.countRadius, each.center, each.ring))
                return false;
        }
        seen.push_back(each);
    }
    return true;
}

}  // namespace

std::vector<Disc> DiscsOf(const VX::Level::Data::LevelData& level, const Template<PlanetInfo>& display) {
    const PlanetScaleSettings* scales = SettingsConnector::Instance()->PlanetScaleSettings();
    SceneObject* bench = SceneObject::Create("PlanetInfoMeasure");
    bench->SetActive(false);
    std::map<float, Disc> sizes;
    std::vector<Disc> discs;
    for (const auto& planet : level.PlanetsData()) {
        const float scale = scales->GetScaleForPopulation(planet->Population());
        auto [size, isNew] = sizes.try_emplace(scale);
        if (isNew) {
            PlanetInfoScalar* measured = display.Instantiate(bench)->Scalar();
            measured->Initialize(scale);
            size->second = {Vec3(0),
                            measured->Ring(),
                            measured->Reach(),
                            measured->CountHeight(),
                            measured->CountRadius(),
                            measured->LegiblePixelsPerUnit(),
                            measured->LabelRadius()};
        }
        discs.push_back(size->second);
        discs.back().center = planet->Position();
    }
    bench->Destroy();
    return discs;
}

VX::Level::Data::LevelCameraData Choose(std::span<const Disc> discs, Vec3 center, float radius,
                                        const VX::Level::Data::LevelCameraData& asked, float fieldOfView) {
    const float halfHeight = std::tan(Math::Radians(fieldOfView) / 2);
    for (float backAway : BackAways) {
        const float offset = asked.RadiusOffset() * backAway;
        for (float steeper : PitchSteps) {
            const float pitch = Math::Clamp(asked.RotationVertical() + steeper, MinPitch, MaxPitch);
            for (float turn = 0; turn <= 180; turn += TurnStep) {
                for (float side : {1, -1}) {
                    const float yaw = asked.RotationHorizontal() + side * turn;
                    if (!IsClear(discs, center, radius + offset / 2, {pitch, yaw, 0}, halfHeight)) continue;
                    VX::Level::Data::LevelCameraData view = asked;
                    view.Setter().SetRadiusOffset(offset);
                    view.Setter().SetRotationVertical(pitch);
                    view.Setter().SetRotationHorizontal(yaw);
                    return view;
                }
            }
        }
    }
    return asked;
}

}  // namespace OpeningView
