/*
 * Shapes the satellite and the carrier from hulls, plates, blades and panels, and lists craft,
 * stations and rocks in the catalogue. Parts are built around their own origin and then placed
 * with a matrix; what has a twin on the other side is modelled once at positive x and mirrored by
 * AddPair. Nothing is built while AddCraft runs: an entry holds a function that builds its model
 * and saves it when called with a path, and saving throws if the model exceeds its triangle
 * budget.
 */
#include "Craft.h"

#include "Catalogue.h"
#include "Fittings.h"

namespace {

// A jet whose glowing nozzle is at the origin, and whose casing reaches forward from there.
Model Engine(float radius, float length) {
    Model engine;
    // The first section lies ahead of the second, so the glowing end is sunk into the nozzle: at
    // radius 0.52 it sits 0.052 inside the rim. A section's paint covers the strip up to the next
    // section, which makes the Marking band run from 0.3 to 0.36 of the length.
    engine.AddHull(RoundProfile(8), {{0.1f * radius, vec2(0.7f * radius), CoolLight},
                                     {0, vec2(0.74f * radius), DarkSteel},
                                     {0.12f * length, vec2(radius), Steel},
                                     {0.3f * length, vec2(radius), Marking},
                                     {0.36f * length, vec2(radius), Plating},
                                     {0.85f * length, vec2(0.9f * radius), DarkSteel},
                                     {length, vec2(0.5f * radius), DarkSteel}});
    return engine;
}

Model CarrierFlank() {
    Model flank;
    flank.Add(Engine(0.52f, 3.2f), Moved({1.25f, 0, -5}));
    // 0.07 goes to each side of the outline, so the wing is 0.14 thick; its outer edge at x = 2.7
    // meets the small jet centred at 2.75.
    flank.AddPlate({{1.5f, 0, -1.6f}, {2.7f, -0.25f, -3}, {2.7f, -0.25f, -4.2f}, {1.5f, 0, -3.9f}}, 0.07f * AxisY,
                   Steel, DarkSteel);
    flank.Add(Engine(0.2f, 2.6f), Moved({2.75f, -0.25f, -4.5f}));
    flank.AddPlate({{1.25f, 0.4f, -2.9f}, {1.55f, 1.3f, -4.3f}, {1.55f, 1.3f, -4.8f}, {1.25f, 0.4f, -4.3f}},
                   0.04f * AxisX, Plating, Marking);

    // The flight deck, and the prong ahead of it.
    const vec2 deck(1.15f, -0.12f);
    flank.AddHull(Chamfered, {{-1.7f, {0.3f, 0.2f}, DarkSteel, deck},
                              {-1.3f, {0.45f, 0.32f}, Plating, deck},
                              {1.3f, {0.45f, 0.32f}, Marking, deck},
                              {1.55f, {0.45f, 0.32f}, Plating, deck},
                              {2.4f, {0.36f, 0.26f}, Steel, {1.1f, -0.12f}},
                              {5, {0.09f, 0.07f}, CoolLight, {0.6f, -0.12f}}});
    // Flat details float 0.015 above what they decorate, or the two surfaces would flicker: the
    // deck's top is at -0.12 + 0.32 = 0.2, the panel at 0.215 and its lights at 0.23.
    flank.AddPanel({1.15f, 0.215f, 0}, 1.2f * AxisZ, 0.2f * AxisX, DarkSteel);
    AddWindows(flank, {1.15f, 0.23f, -1}, {1.15f, 0.23f, 1}, 6, 0.11f * AxisZ, 0.03f * AxisX, 1);
    AddWindows(flank, {1.615f, -0.1f, -1.1f}, {1.615f, -0.1f, 1.1f}, 10, 0.06f * AxisY, 0.07f * AxisZ, 0.85f);
    // These windows and the strip after them lie on the ship's middle hulls, not on the flank, and
    // are mirrored along with it. The upper hull's side is at x = 0.42 in BigSpaceship, so moving
    // that hull means moving these.
    AddWindows(flank, {0.435f, 0.82f, -3.1f}, {0.435f, 0.82f, -1.7f}, 7, 0.05f * AxisY, 0.06f * AxisZ, 0.9f);
    flank.AddPanel({0.4f, 0.615f, 0.2f}, 1.3f * AxisZ, 0.025f * AxisX, CoolLight);
    return flank;
}

Model Turret() {
    Model barrel;
    barrel.AddBox({0.07f, 0.1f, 0.32f}, {0.05f, 0.05f, 0.45f}, DarkSteel);
    Model turret;
    // The base reaches from y = -0.01 to 0.15, so it dips slightly into the surface the turret
    // stands on.
    turret.AddBox({0, 0.07f, 0}, {0.34f, 0.16f, 0.34f}, Steel);
    turret.AddPair(barrel);
    return turret;
}

}  // namespace

Model Satellite() {
    Model satellite;
    satellite.AddHull(RoundProfile(8), {{-0.65f, vec2(0.13f), CoolLight},
                                        {-0.62f, vec2(0.18f), DarkSteel},
                                        {-0.45f, vec2(0.12f), Steel},
                                        {-0.4f, vec2(0.24f), Foil},
                                        {-0.14f, vec2(0.24f), DarkSteel},
                                        {-0.1f, vec2(0.28f), Plating},
                                        {0.16f, vec2(0.28f), CoolLight},
                                        {0.2f, vec2(0.28f), Plating},
                                        {0.48f, vec2(0.21f), DarkSteel},
                                        {0.58f, vec2(0.13f), CoolLight},
                                        {0.65f, vec2(0.05f), CoolLight}});
    // Matrices act from right to left: the dish shrinks to radius 0.2, tips from +z toward +y, and
    // then moves up to the top of the body.
    satellite.Add(Dish(), Moved({0, 0.29f, -0.02f}) * Turned(-60, AxisX) * Scaled(vec3(0.2f)));

    Model wing = SolarWing(4, 2, 0.19f);
    // The strut starts at x = -0.22, which the move below brings to about 0.2, inside the body, so
    // no gap shows at the root.
    wing.AddBox({-0.1f, 0, 0}, {0.24f, 0.05f, 0.08f}, DarkSteel);
    wing.AddBlade({{0.77f, 0, 0.32f}, {0.83f, 0, -0.1f}, {0.77f, 0, -0.26f}}, 0.03f * AxisY, CoolLight);
    Model side;
    side.Add(wing, Moved({0.42f, 0.02f, -0.02f}) * Turned(14, AxisY) * Turned(8, AxisZ));
    side.AddBlade({{0.14f, -0.16f, 0.05f}, {0.32f, -0.36f, -0.5f}, {0.14f, -0.16f, -0.35f}}, {0.015f, 0.015f, 0},
                  Marking);
    satellite.AddPair(side);
    return satellite;
}

Model BigSpaceship() {
    Model ship;
    ship.AddHull(Chamfered, {{-4.2f, {0.7f, 0.5f}, DarkSteel},
                             {-3.7f, {0.95f, 0.66f}, Plating},
                             {-1.7f, {0.95f, 0.66f}, DarkSteel},
                             {-1.3f, {0.8f, 0.6f}, Steel},
                             {1.6f, {0.8f, 0.6f}, Plating},
                             {3.1f, {0.52f, 0.36f}, DarkSteel, {0, -0.06f}},
                             {3.5f, {0.36f, 0.24f}, CoolLight, {0, -0.1f}},
                             {3.8f, {0.15f, 0.1f}, CoolLight, {0, -0.12f}}});
    ship.AddHull(Chamfered, {{-3.7f, {0.3f, 0.1f}, Steel, {0, 0.65f}},
                             {-3.3f, {0.42f, 0.3f}, Plating, {0, 0.8f}},
                             {-1.5f, {0.42f, 0.3f}, Steel, {0, 0.8f}},
                             {-0.7f, {0.24f, 0.06f}, Steel, {0, 0.62f}}});
    const vec2 bridge(0, 1.24f);
    // WarmLight covers only the strip between z = -2.4 and -2.25, a slanted band at the bridge's
    // front.
    ship.AddHull(Chamfered, {{-3, {0.3f, 0.14f}, Plating, bridge},
                             {-2.4f, {0.62f, 0.16f}, WarmLight, bridge},
                             {-2.25f, {0.52f, 0.11f}, DarkSteel, bridge}});
    ship.AddBlade({{0, 1.35f, -2.6f}, {0, 2.1f, -3.1f}, {0, 1.35f, -2.9f}}, 0.04f * AxisX, Steel);
    ship.AddPlate({{0, -0.5f, 0.5f}, {0, -1.3f, -2.4f}, {0, -1.3f, -3.4f}, {0, -0.5f, -3.6f}}, 0.08f * AxisX, Steel,
                  Marking);
    ship.Add(Engine(0.62f, 1.6f), Moved({0, 0, -5}));
    for (float z : {0.0f, 0.95f}) ship.Add(Turret(), Moved({0, 0.6f, z}));
    ship.AddPair(CarrierFlank());
    return ship;
}

void AddCraft(Catalogue& catalogue) {
    const auto add = [&](const std::string& name, size_t triangleBudget, const std::function<Model()>& build) {
        // The inner function copies the name, budget and builder, because it can outlive this
        // call.
        catalogue.push_back({"models/" + name, [=](const std::string& path) { build().Save(path, triangleBudget); }});
    };
    add("satellite", 500, Satellite);
    add("big_spaceship", 1500, BigSpaceship);
    add("station_full", 2000, WholeStation);
    add("station_broken", 2000, BrokenStation);
    add("station_part_1", 800, StationArc);
    add("station_part_2", 800, StationHub);
    add("station_part_3", 800, StationArray);
    // Scenery is numerous and small on the screen, so rocks come with a far view.
    const auto addRock = [&](const std::string& name, const std::function<Model(Detail)>& build) {
        catalogue.push_back({"models/" + name, [=](const std::string& path) { SaveNearAndFar(build, path, 80); }});
    };
    for (int number = 1; number <= 3; ++number) {
        addRock("asteroid_" + std::to_string(number), [=](Detail detail) { return Asteroid(number, detail); });
        addRock("debris_" + std::to_string(number), [=](Detail detail) { return Debris(number, detail); });
    }
}
