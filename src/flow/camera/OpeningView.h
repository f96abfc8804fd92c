#pragma once

#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"
#include "levels/data/LevelCameraData.h"

class PlanetInfo;
namespace VX::Level::Data {
class LevelData;
}

// Where the orbit camera first looks at a level that nobody has framed by hand. A planet is seen as discs that face the
// camera: its ring, within which it and its ships are; its count above it; and the reach of all its labels.
namespace OpeningView {

// How far the camera turns by itself, in degrees and always the same way, while the hologram waits for the player's
// tap, that the opening view stays clear for; the battle opens from where it stands then. The camera turns on for as
// long as the hologram waits, at 0.1 degrees a frame, so this is about 10 s at 60 frames a second.
inline constexpr float HologramTurn = 60;

struct Disc {
    Vec3 center{};
    float ring = 0;
    float reach = 0;
    float countHeight = 0;  // of the count's middle, above the planet's
    float countRadius = 0;
    // The labels grow far from the camera: those of the planet's display do so below this many pixels to a world unit
    // on a 720-line screen, by as much as it falls short, and the largest is this large before it grows.
    float legiblePixelsPerUnit = 0;
    float labelRadius = 0;
    bool hasCount = true;  // none is shown on a planet that no one holds and no ship orbits
};

// Each planet of the level, measured on a display of its size made from `display` out of sight.
std::vector<Disc> DiscsOf(const VX::Level::Data::LevelData& level, const Template<PlanetInfo>& display);

// The view that `asked` gives when, on a 16:9 screen, every planet lies whole within it with its labels, and neither a
// planet's ring nor its count overlaps another planet's ring, from there and as the hologram turns the camera on by up
// to 60 degrees; otherwise the nearest view that does, at a pitch of 10 to 30 degrees and a yaw of -30 to 30 if one
// does, else turned further round, else further back, else steeper. Some battles have their planets so that no view
// stays clear all the way: then the one with the fewest faults (see FaultsOf) of those and `asked`, unless its planets
// overlap as it opens, when it is the one of those that open clear and keep every planet in frame which stays clear for
// longest, then has the fewest faults, or if none opens clear with its discs taken larger, the one with the fewest
// faults of those that open clear at their own sizes and keep every planet in frame; the nearest of them on a tie.
// Narrower screens see the same width and wider ones the same height, so they see at least as much. `radius` is how far
// the furthest planet lies from `center`, and the camera opens as far as the orbit camera's overview puts it.
VX::Level::Data::LevelCameraData Choose(std::span<const Disc> discs, Vec3 center, float radius,
                                        const VX::Level::Data::LevelCameraData& asked, float fieldOfView);

// For how many degrees of the hologram's turn `view` stays clear, in steps of 5 up to HologramTurn; below 0 when it
// does not open clear.
float ClearTurnOf(std::span<const Disc> discs, Vec3 center, float radius, const VX::Level::Data::LevelCameraData& view,
                  float fieldOfView);

// How far `view` is from clear, 0 when it is: on a screen whose half height is 1, the depths by which rings, and counts
// over rings, overlap, and a hundred times those by which planets and labels reach past the screen's margins, added up
// over the hologram's turn in steps of 5 degrees.
float FaultsOf(std::span<const Disc> discs, Vec3 center, float radius, const VX::Level::Data::LevelCameraData& view,
               float fieldOfView);

}  // namespace OpeningView
