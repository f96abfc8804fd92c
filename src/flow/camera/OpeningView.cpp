#include "flow/camera/OpeningView.h"

#include <algorithm>
#include <limits>
#include <map>
#include <optional>

#include "battle/info/PlanetInfo.h"
#include "battle/info/PlanetInfoProgressTracker.h"
#include "battle/info/PlanetInfoScalar.h"
#include "battle/planets/PlanetData.h"
#include "battle/planets/PlanetScaleSettings.h"
#include "foundation/settings/PlayerName.h"
#include "foundation/settings/SettingsConnector.h"
#include "levels/data/LevelData.h"
#include "levels/generator/LevelDataCreator.h"

namespace OpeningView {

namespace {

using VX::Level::Data::LevelCameraData;

constexpr float ReferenceAspect = 16.0f / 9;
constexpr float ReferenceHalfHeight = 360;  // pixels
constexpr float Margin = 0.04f;             // of half the screen's height, kept clear at the edges
// The ranges that a generated battle's angles are drawn from, which the search leaves only to turn further round.
using VX::Level::Data::Creator::MaxCameraPitch;
using VX::Level::Data::Creator::MinCameraPitch;
using VX::Level::Data::Creator::MostCameraYaw;
constexpr float PitchStep = 5;
constexpr float SteepestPitch = 70;  // the overview's
constexpr float TurnStep = 10;
constexpr float HologramTurnStep = 5;
constexpr float Slack = 1.08f;  // a disc away from the middle of the view looks a little larger
constexpr float BackAways[] = {1, 1.3f, 1.7f, 2.2f, 3};  // of the asked-for offset
constexpr float OutOfFrame = 100;  // how much more a disc past the margins weighs than one over another

// On a screen whose half height is 1.
struct Seen {
    Vec2 center;
    float ring;
    Vec2 count;
    float countRadius;
    bool hasCount;
};

// By how much two circles overlap, 0 when they do not.
float Overlap(Vec2 a, float radiusOfA, Vec2 b, float radiusOfB) {
    return std::max(0.0f, radiusOfA + radiusOfB - glm::length(a - b));
}

// How far the view is from clear, on a screen whose half height is 1: the depths by which rings, and counts over rings,
// overlap, and a hundred times those by which discs reach past the margins, added up; 0 for a clear view. Counting
// stops once it is past `enough`. `sizeSlack` is how much larger than its own size each disc is taken to be, and
// `overlapWeight` what an overlap weighs, 0 to count only the discs past the margins.
float FaultsOf(std::span<const Disc> discs, Vec3 center, float distance, Vec3 angles, float halfHeight, float enough,
               float sizeSlack = Slack, float overlapWeight = 1) {
    const Quat turn = Math::Euler(angles);
    const Quat unturn = Math::Inverse(turn);
    const Vec3 eye = center + turn * Vec3(0, 0, -distance);
    std::vector<Seen> seen;
    float faults = 0;
    for (const Disc& disc : discs) {
        const Vec3 local = unturn * (disc.center - eye);
        if (local.z <= disc.reach) return std::numeric_limits<float>::infinity();
        const float scale = 1 / (local.z * halfHeight);
        const float slack = sizeSlack * scale;
        const float growth = std::max(1.0f, disc.legiblePixelsPerUnit / (scale * ReferenceHalfHeight));
        const Vec2 middle = Vec2(local) * scale;
        const Seen each{middle, disc.ring * slack, middle + Vec2(0, disc.countHeight * scale),
                        disc.countRadius * growth * slack, disc.hasCount};
        const float reach = (disc.reach + disc.labelRadius * (growth - 1)) * slack;
        faults += OutOfFrame * (std::max(0.0f, std::abs(middle.x) + reach - (ReferenceAspect - Margin)) +
                                std::max(0.0f, std::abs(middle.y) + reach - (1 - Margin)));
        for (const Seen& other : seen) {
            float overlap = Overlap(each.center, each.ring, other.center, other.ring);
            if (each.hasCount) overlap += Overlap(each.count, each.countRadius, other.center, other.ring);
            if (other.hasCount) overlap += Overlap(other.count, other.countRadius, each.center, each.ring);
            faults += overlapWeight * overlap;
        }
        if (faults > enough) return faults;
        seen.push_back(each);
    }
    return faults;
}

// Added up over the turns that the hologram gives the camera, so that a fault that lasts counts more.
float FaultsAsItTurns(std::span<const Disc> discs, Vec3 center, float distance, float pitch, float yaw,
                      float halfHeight, float enough) {
    float faults = 0;
    for (float turn = 0; turn <= HologramTurn && faults <= enough; turn += HologramTurnStep)
        faults += FaultsOf(discs, center, distance, {pitch, yaw + turn, 0}, halfHeight, enough - faults);
    return faults;
}

// Whether every disc stays within the margins all through the hologram's turn, overlaps or not.
bool InFrameAsItTurns(std::span<const Disc> discs, Vec3 center, float distance, float pitch, float yaw,
                      float halfHeight) {
    for (float turn = 0; turn <= HologramTurn; turn += HologramTurnStep) {
        if (FaultsOf(discs, center, distance, {pitch, yaw + turn, 0}, halfHeight, 0, Slack, 0) > 0) return false;
    }
    return true;
}

// How many of the hologram's turns in a row, from the first, the view stays clear for.
int ClearTurns(std::span<const Disc> discs, Vec3 center, float distance, float pitch, float yaw, float halfHeight) {
    int turns = 0;
    for (float turn = 0; turn <= HologramTurn; turn += HologramTurnStep, ++turns) {
        if (FaultsOf(discs, center, distance, {pitch, yaw + turn, 0}, halfHeight, 0) > 0) break;
    }
    return turns;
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
            // As the battle shows it: with the count lifted above the ring, and shown.
            PlanetInfo* info = display.Instantiate(bench);
            info->Initialize(scale);
            info->ProgressTracker()->ShowColonizedLabel(true);
            const PlanetInfoScalar* measured = info->Scalar();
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
        discs.back().hasCount = planet->OwnerName() != PlayerName::None || planet->InitialSpaceshipsCount() > 0;
    }
    bench->Destroy();
    return discs;
}

float FaultsOf(std::span<const Disc> discs, Vec3 center, float radius, const LevelCameraData& view, float fieldOfView) {
    return FaultsAsItTurns(discs, center, radius + view.RadiusOffset() / 2, view.RotationVertical(),
                           view.RotationHorizontal(), std::tan(Math::Radians(fieldOfView) / 2),
                           std::numeric_limits<float>::infinity());
}

float ClearTurnOf(std::span<const Disc> discs, Vec3 center, float radius, const LevelCameraData& view,
                  float fieldOfView) {
    const int turns = ClearTurns(discs, center, radius + view.RadiusOffset() / 2, view.RotationVertical(),
                                 view.RotationHorizontal(), std::tan(Math::Radians(fieldOfView) / 2));
    return static_cast<float>(turns - 1) * HologramTurnStep;
}

LevelCameraData Choose(std::span<const Disc> discs, Vec3 center, float radius, const LevelCameraData& asked,
                       float fieldOfView) {
    const float halfHeight = std::tan(Math::Radians(fieldOfView) / 2);
    // Nearest to the asked-for pitch first.
    std::vector<float> pitches;
    for (float pitch = MinCameraPitch; pitch <= MaxCameraPitch; pitch += PitchStep) pitches.push_back(pitch);
    const float askedPitch = Math::Clamp(asked.RotationVertical(), MinCameraPitch, MaxCameraPitch);
    pitches.insert(pitches.begin(), askedPitch);
    std::ranges::stable_sort(pitches, {}, [&](float pitch) { return std::abs(pitch - askedPitch); });
    pitches.erase(std::ranges::unique(pitches).begin(), pitches.end());
    // Nearest to the asked-for yaw first: those within the range, then the others.
    std::vector<float> yaws;
    for (bool withinRange : {true, false}) {
        for (float turn = 0; turn <= 180; turn += TurnStep) {
            for (float side : {1, -1}) {
                const float yaw = asked.RotationHorizontal() + side * turn;
                if ((std::abs(yaw) <= MostCameraYaw) == withinRange) yaws.push_back(yaw);
                if (turn == 0 || turn == 180) break;  // the same yaw either way
            }
        }
    }

    // Each view in the order tried, nearest the asked-for one first, until `take` takes one.
    const auto tryViews = [&](const auto& take) {
        for (float backAway : BackAways) {
            for (float yaw : yaws) {
                for (float pitch : pitches) {
                    if (take(pitch, yaw, backAway)) return;
                }
            }
        }
        // Some battles have planets in a row that every view from so low sees one behind another at some turn.
        for (float pitch = MaxCameraPitch + PitchStep; pitch <= SteepestPitch; pitch += PitchStep) {
            for (float backAway : BackAways) {
                for (float yaw : yaws) {
                    if (take(pitch, yaw, backAway)) return;
                }
            }
        }
    };
    const auto faultsOf = [&](float pitch, float yaw, float offset, float enough) {
        return FaultsAsItTurns(discs, center, radius + offset / 2, pitch, yaw, halfHeight, enough);
    };
    const auto viewOf = [&](float pitch, float yaw, float offset) {
        LevelCameraData view = asked;
        view.Setter().SetRadiusOffset(offset);
        view.Setter().SetRotationVertical(pitch);
        view.Setter().SetRotationHorizontal(yaw);
        return view;
    };

    std::optional<LevelCameraData> clear;
    tryViews([&](float pitch, float yaw, float backAway) {
        const float offset = asked.RadiusOffset() * backAway;
        if (faultsOf(pitch, yaw, offset, 0) > 0) return false;
        clear = viewOf(pitch, yaw, offset);
        return true;
    });
    if (clear) return *clear;

    // No view stays clear: the one with the fewest faults, the asked-for one unless another has fewer, and the nearest
    // on a tie. The faults take each disc a little larger than it is, which keeps a view that is clear as it opens
    // from being dropped for a near miss; only a view whose discs overlap at their own sizes opens unclear.
    LevelCameraData fewestFaults = asked;
    float fewest = FaultsOf(discs, center, radius, asked, fieldOfView);
    tryViews([&](float pitch, float yaw, float backAway) {
        const float offset = asked.RadiusOffset() * backAway;
        const float faults = faultsOf(pitch, yaw, offset, fewest);
        if (faults < fewest) {
            fewest = faults;
            fewestFaults = viewOf(pitch, yaw, offset);
        }
        return false;
    });
    const auto opensClear = [&](const LevelCameraData& view) {
        return FaultsOf(discs, center, radius + view.RadiusOffset() / 2,
                        {view.RotationVertical(), view.RotationHorizontal(), 0}, halfHeight, 0, 1) == 0;
    };
    if (opensClear(fewestFaults)) return fewestFaults;

    // That one opens unclear: of the views that open clear, even with their discs taken larger, and keep every planet
    // in frame all the way, the one that stays clear for the most turns of the hologram, then the one with the fewest
    // faults, and the nearest on a tie.
    std::optional<LevelCameraData> longest;
    int most = 0;
    fewest = std::numeric_limits<float>::infinity();
    tryViews([&](float pitch, float yaw, float backAway) {
        const float offset = asked.RadiusOffset() * backAway;
        const int turns = ClearTurns(discs, center, radius + offset / 2, pitch, yaw, halfHeight);
        if (turns == 0 || turns < most) return false;
        if (!InFrameAsItTurns(discs, center, radius + offset / 2, pitch, yaw, halfHeight)) return false;
        const float faults =
            faultsOf(pitch, yaw, offset, turns > most ? std::numeric_limits<float>::infinity() : fewest);
        if (turns > most || faults < fewest) {
            most = turns;
            fewest = faults;
            longest = viewOf(pitch, yaw, offset);
        }
        return false;
    });
    if (longest) return *longest;

    // None does with the discs taken larger: the one with the fewest faults of those that open clear at their own sizes
    // and keep every planet in frame all the way, and the fewest-faults view only if not one opens clear.
    std::optional<LevelCameraData> atOwnSizes;
    fewest = std::numeric_limits<float>::infinity();
    tryViews([&](float pitch, float yaw, float backAway) {
        const float offset = asked.RadiusOffset() * backAway;
        if (FaultsOf(discs, center, radius + offset / 2, {pitch, yaw, 0}, halfHeight, 0, 1) > 0) return false;
        if (!InFrameAsItTurns(discs, center, radius + offset / 2, pitch, yaw, halfHeight)) return false;
        const float faults = faultsOf(pitch, yaw, offset, fewest);
        if (!atOwnSizes || faults < fewest) {
            fewest = faults;
            atOwnSizes = viewOf(pitch, yaw, offset);
        }
        return false;
    });
    return atOwnSizes.value_or(fewestFaults);
}

}  // namespace OpeningView
