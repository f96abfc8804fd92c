// Space stations, put together from a few modules: segments of the wheel, spokes, a hub and solar wings.

#include "Craft.h"
#include "Fittings.h"
#include "Noise.h"

namespace {

// Dividing by 4 puts the docks at indices 0, 4, 8 and 12, which the spokes below rely on.
constexpr int Segments = 16;
constexpr float SegmentDegrees = 360.0f / Segments;
constexpr float WheelRadius = 4.4f;
constexpr float Lively = 0.85f, Failing = 0.35f;  // the share of windows that are lit
constexpr Paint Ember = Glowing(0xff6820);

// Higher indices move from +x toward -z. Negative ones work too: -1 lands where 15 does.
glm::mat4 AroundWheel(float segments) { return Turned(segments * SegmentDegrees, AxisY); }

// The piece of the wheel that crosses the +x axis. Every fourth is a larger dock, where a spoke arrives.
Model Segment(int index, float litShare) {
    const bool dock = index % 4 == 0;
    const vec2 size = dock ? vec2(0.6f, 0.46f) : vec2(0.42f, 0.3f), centre(WheelRadius, 0);
    // Neighbouring centres are about 1.72 apart. Two plain halves cover 1.9 and a dock with a
    // plain one 1.75, so the segments meet along the centre line.
    const float half = dock ? 0.8f : 0.95f;
    const Paint paint = dock ? Steel : Plating * (index % 2 ? 1.0f : 0.85f);
    Model segment;
    segment.AddHull(Chamfered, {{-half, size, paint, centre}, {half, size, paint, centre}});
    // One pass does the outer wall and upper deck, the other the inner wall and lower deck.
    // Multiplying one edge of each panel by `side` keeps the cross product of its edges pointing
    // outward, and the 0.02 lifts it clear of the hull.
    for (float side : {1, -1}) {
        const vec3 wall(WheelRadius + side * (size.x + 0.02f), 0, 0), deck(WheelRadius, side * (size.y + 0.02f), 0);
        const vec3 run = 0.55f * AxisZ;
        AddWindows(segment, wall - run, wall + run, 4, 0.08f * AxisY, 0.11f * side * AxisZ, litShare);
        if (dock) {
            segment.AddPanel(deck, 0.6f * side * AxisZ, 0.24f * AxisX, Marking);
        } else {
            segment.AddPanel(deck, 0.72f * side * AxisZ, 0.16f * AxisX, DarkSteel);
            // Raised a further 0.02, so that the windows lie above the dark panel and not in it.
            const vec3 skylights = deck + 0.02f * side * AxisY;
            AddWindows(segment, skylights - 0.8f * run, skylights + 0.8f * run, 3, 0.15f * side * AxisZ, 0.07f * AxisX,
                       litShare);
        }
    }
    return segment;
}

// Bent girders and glowing metal around a break that faces +z.
Model TornEnd(int seed) {
    Model end;
    end.AddPanel({0, 0, 0.03f}, 0.26f * AxisX, 0.17f * AxisY, Ember);
    for (int girder = 0; girder < 5; ++girder) {
        const vec3 random = Hash(girder, seed);
        const float angle = girder * Tau / 5;
        // The roots stand on an ellipse, slightly behind the break so that they overlap what they
        // are joined to. `width` is at right angles to the root, along the rim.
        const vec3 root(0.32f * std::cos(angle), 0.22f * std::sin(angle), -0.1f), width = 0.4f * cross(root, AxisZ);
        const vec3 tip = root * (0.6f + 1.2f * random.x) + AxisZ * (0.45f + 0.7f * random.y);
        end.AddBlade({root - width, root + width, tip}, 0.12f * vec3(root.x, root.y, 0),
                     girder % 2 ? Steel : DarkSteel);
    }
    return end;
}

// The segments from `first` to `last`, torn off at both ends unless they close the wheel.
Model Arc(int first, int last, float litShare) {
    Model arc;
    for (int index = first; index <= last; ++index) {
        // The hash varies the lit share from one segment to the next, yet gives the same wheel on
        // every run.
        arc.Add(Segment(index, litShare * (0.8f + 0.4f * Hash(index, 1).x)), AroundWheel(index));
    }
    // 0 to 15 counts 16 segments and closes the wheel. Otherwise the first segment's free end
    // faces +z and the last one's -z, hence the half turn. The offset of 0.95 is half a plain
    // segment, so a torn arc must not begin or end at a dock.
    if (last - first + 1 < Segments) {
        arc.Add(TornEnd(first), AroundWheel(first) * Moved({WheelRadius, 0, 0.95f}));
        arc.Add(TornEnd(last), AroundWheel(last) * Moved({WheelRadius, 0, -0.95f}) * Turned(180, AxisY));
    }
    return arc;
}

// Reaches from the hub along +x; one that ends short of the wheel ends in embers.
Model Spoke(float reach) {
    // Starts at 0.8, inside the hub's waist of 1.15, so no gap shows; `reach` must be greater than
    // that.
    Model spoke;
    spoke.AddBox({(0.8f + reach) / 2, 0, 0}, {reach - 0.8f, 0.2f, 0.3f}, Steel);
    spoke.AddPanel({(1.2f + reach) / 2, 0.12f, 0}, 0.035f * AxisZ, (reach - 1.4f) / 2 * AxisX, CoolLight);
    // With a wheel radius of 4.4 the limit is 3.4: a reach of 3.9 stays whole and one of 2.4 is
    // torn. The torn end is shrunk to suit the thinner beam, then turned from +z to +x and moved
    // to the tip.
    if (reach < WheelRadius - 1) spoke.Add(TornEnd(7), Moved(reach * AxisX) * Turned(90, AxisY) * Scaled(vec3(0.55f)));
    return spoke;
}

Model Hub(float litShare) {
    constexpr int Sides = 8;
    Model tower;
    // The profile runs along z from the bottom up, and is turned upright below. Its crown glows
    // only if `litShare` is above Failing, so a hub built with exactly Failing stays dark there.
    tower.AddHull(RoundProfile(Sides), {{-3, vec2(0), CoolLight},
                                        {-2.3f, vec2(0.26f), DarkSteel},
                                        {-1.7f, vec2(0.62f), Foil},
                                        {-1.1f, vec2(0.62f), DarkSteel},
                                        {-0.7f, vec2(0.5f), Steel},
                                        {-0.35f, vec2(1.15f), Plating},
                                        {0.35f, vec2(1.15f), Steel},
                                        {0.7f, vec2(0.5f), DarkSteel},
                                        {1.2f, vec2(0.45f), Plating},
                                        {1.45f, vec2(0.88f), litShare > Failing ? CoolLight : DarkSteel},
                                        {1.62f, vec2(0.88f), Plating},
                                        {1.95f, vec2(0.4f), Marking},
                                        {2.1f, vec2(0.08f), Steel},
                                        {3, vec2(0.05f), Beacon},
                                        {3.25f, vec2(0)}});
    Model hub;
    hub.Add(tower, Turned(-90, AxisX));
    for (int side = 0; side < Sides; ++side) {
        Model wall;
        AddWindows(wall, {-0.26f, 0.19f, 1.08f}, {0.26f, 0.19f, 1.08f}, 3, 0.09f * AxisX, 0.07f * AxisY, litShare);
        hub.Add(wall, Turned(side * 360.0f / Sides, AxisY));
    }
    return hub;
}

// The boom spans x from 0.3 to 1.2, and the wing is fixed at its far end.
Model WingOnBoom(int columns) {
    Model wing;
    wing.AddBox({0.75f, 0, 0}, {0.9f, 0.1f, 0.1f}, DarkSteel);
    wing.Add(SolarWing(columns, 2, 0.5f), Moved(1.2f * AxisX) * Turned(20, AxisX));
    return wing;
}

}  // namespace

Model WholeStation() {
    Model station = Hub(Lively);
    station.Add(Arc(0, Segments - 1, Lively));
    for (int dock = 0; dock < Segments; dock += 4) {
        // Ends at 3.9, just inside the dock, whose inner wall is at 3.8.
        station.Add(Spoke(WheelRadius - 0.5f), AroundWheel(dock));
        // Two segments on from a dock is midway between two spokes, so the wings show between
        // them.
        station.Add(WingOnBoom(4), Moved(-1.4f * AxisY) * AroundWheel(dock + 2));
    }
    return station;
}

Model BrokenStation() {
    Model station = Hub(Failing);
    // Segments 10 and 14 are left out: this arc runs from 15, written as -1, round to 9, and the
    // next holds 11 to 13.
    station.Add(Arc(-1, 9, Failing));
    station.Add(Arc(11, 13, Failing), Moved({0.2f, -0.7f, 0.7f}) * Turned(20, AxisZ));  // drifting away
    for (int dock = 0; dock < Segments; dock += 4) {
        // Dock 12 is on the drifting piece, so its spoke stops at 2.2 and ends torn.
        station.Add(Spoke(dock == 12 ? 2.2f : WheelRadius - 0.5f), AroundWheel(dock));
    }
    station.Add(WingOnBoom(4), Moved(-1.4f * AxisY) * AroundWheel(2) * Turned(-18, AxisZ));
    station.Add(WingOnBoom(2), Moved(-1.4f * AxisY) * AroundWheel(10));
    return station;
}

Model StationArc() {
    Model arc = Arc(-1, 2, Lively);
    // Turned round, the spoke starts inside the dock and its torn end points to where the hub
    // would be.
    arc.Add(Spoke(2.4f), Moved((WheelRadius + 0.3f) * AxisX) * Turned(180, AxisY));
    Model centred;
    // The four segments average about -0.8 in z, which this shift cancels.
    centred.Add(arc, Moved({-3.8f, 0, 0.8f}));
    return centred;
}

Model StationHub() {
    Model hub = Hub(Lively);
    // Reaches of 2.4, 2.0 and 1.6 all count as torn. The dish takes the +z side, where the spoke
    // of dock 12 would go.
    for (int dock : {0, 4, 8}) hub.Add(Spoke(2.4f - 0.1f * dock), AroundWheel(dock));
    hub.Add(Dish(), Moved({0, 0, 1}) * Scaled(vec3(0.7f)));
    return hub;
}

Model StationArray() {
    Model array;
    // Taking off the wheel radius brings both segments onto the z axis. The plain one fills -1.9
    // to 0 and the dock 0 to 1.6, so the torn end and the dish sit exactly at the two ends.
    array.Add(Segment(1, Lively), Moved({-WheelRadius, 0, -0.95f}));
    array.Add(Segment(0, Lively), Moved({-WheelRadius, 0, 0.8f}));
    array.Add(TornEnd(3), Moved(-1.9f * AxisZ) * Turned(180, AxisY));
    array.Add(Dish(), Moved(1.6f * AxisZ) * Scaled(vec3(0.9f)));
    Model wings;
    wings.Add(WingOnBoom(4), Moved({-0.2f, 0, 0.7f}));
    wings.Add(WingOnBoom(3), Moved({-0.2f, 0, -0.8f}));
    array.AddPair(wings);
    return array;
}
