/*
 * Builds four ships from hulls and blades, each in a near and a far form chosen by Detail.
 * Profile, AddBlade and Fuselage hide that choice, so a ship's shape is written once and both
 * forms keep the same outline. Parts off the middle are modelled on one side and mirrored, or
 * turned around the body. AddShips queues a job for each ship, which saves both forms under one
 * triangle budget.
 */
#include "Ships.h"

#include "Catalogue.h"

namespace {

constexpr size_t TriangleBudget = 60;  // thousands are on screen at once

constexpr Paint Hull = Glowing(0xf0f0f0, 0.15f);
constexpr Paint Wing = Glowing(0xc4c4c4, 0.15f);
constexpr Paint Light = Glowing(0xffffff);

// From afar a ship keeps its outline and paint in half the triangles: its hulls have a flat belly, its blades are
// flat sheets.
const std::vector<vec2> Diamond = {{1, 0}, {0, 1}, {-1, 0}, {0, -0.6f}};
const std::vector<vec2> Wedge = {{1, 0}, {0, 1}, {-1, 0}};

const std::vector<vec2>& Profile(Detail detail) { return detail == Detail::Near ? Diamond : Wedge; }

// The far form is two faces back to back in the outline's own plane, as a face shows from one side
// only. There the thickness gives just the direction. A three-cornered blade takes 6 triangles
// near and 2 from afar.
void AddBlade(Model& model, const Outline& outline, vec3 thickness, Paint paint, Detail detail) {
    if (detail == Detail::Near) return model.AddBlade(outline, thickness, paint);
    model.AddFace(outline, thickness, paint);
    model.AddFace(outline, -thickness, paint);
}

// A pointed body with a glowing tail, in 16 triangles, or 12 from afar.
Model Fuselage(float tail, float waist, float nose, vec2 size, Detail detail) {
    // The waist must lie ahead of tail + 0.14, as the sections run forward along z. The nose needs
    // no paint, since no stretch follows it.
    Model body;
    body.AddHull(Profile(detail),
                 {{tail, {0, 0}, Light}, {tail + 0.14f, size * 0.8f, Hull}, {waist, size, Hull}, {nose, {0, 0}}});
    return body;
}

}  // namespace

Model DartShip(Detail detail) {
    Model side;
    // The wing's root lies inside the fuselage, which hides the joint.
    AddBlade(side, {{0.04f, 0, 0.22f}, {0.4f, -0.04f, -0.44f}, {0.05f, 0, -0.27f}}, {0, 0.035f, 0}, Wing, detail);
    AddBlade(side, {{0.32f, -0.03f, -0.12f}, {0.43f, -0.04f, -0.5f}, {0.32f, -0.03f, -0.41f}}, {0, 0.04f, 0}, Light,
             detail);
    AddBlade(side, {{0.05f, 0.04f, -0.08f}, {0.15f, 0.22f, -0.44f}, {0.05f, 0.04f, -0.34f}}, {0.02f, 0, 0}, Hull,
             detail);
    Model ship = Fuselage(-0.5f, -0.05f, 0.5f, {0.11f, 0.1f}, detail);
    ship.AddPair(side);
    return ship;
}

Model CrescentShip(Detail detail) {
    Model side;
    AddBlade(side, {{0.05f, 0, -0.02f}, {0.31f, 0, 0.06f}, {0.46f, 0, -0.04f}, {0.33f, 0, -0.27f}, {0.05f, 0, -0.36f}},
             {0, 0.06f, 0}, Wing, detail);
    // These horns, not the nose, reach z = 0.5 and make the ship 1 long.
    AddBlade(side, {{0.31f, 0, 0.06f}, {0.3f, -0.03f, 0.5f}, {0.46f, 0, -0.04f}}, {0, 0.045f, 0}, Light, detail);
    Model ship = Fuselage(-0.5f, -0.1f, 0.24f, {0.14f, 0.13f}, detail);
    ship.AddPair(side);
    return ship;
}

Model ForkShip(Detail detail) {
    Model side;
    side.AddHull(Profile(detail), {{-0.5f, {0, 0}, Light, {0.22f, 0}},
                                   {-0.28f, {0.11f, 0.11f}, Hull, {0.22f, 0}},
                                   {0.5f, {0, 0}, Hull, {0.15f, 0}}});
    AddBlade(side, {{0.28f, 0, -0.05f}, {0.42f, 0.1f, -0.42f}, {0.28f, 0, -0.3f}}, {0, 0.03f, 0}, Wing, detail);
    Model ship;
    ship.AddPair(side);
    // Already symmetrical, so this bridge and the hull after it go straight into the ship; AddPair
    // would double them.
    AddBlade(ship, {{0, 0, 0}, {0.22f, 0, -0.16f}, {0.22f, 0, -0.3f}, {-0.22f, 0, -0.3f}, {-0.22f, 0, -0.16f}},
             {0, 0.05f, 0}, Wing, detail);
    ship.AddHull(Profile(detail), {{-0.36f, {0, 0}, Light}, {-0.15f, {0.08f, 0.12f}, Light}, {0.12f, {0, 0}}});
    return ship;
}

// The tightest fit: 16 triangles for the body and 14 for each of three fins make 58 of 60. One
// more corner on a fin blade adds 6 and breaks the budget.
Model TridentShip(Detail detail) {
    Model fin;
    AddBlade(fin, {{0, 0.04f, 0.08f}, {0, 0.33f, -0.12f}, {0, 0.33f, -0.3f}, {0, 0.04f, -0.34f}}, {0.035f, 0, 0}, Wing,
             detail);
    AddBlade(fin, {{0, 0.31f, 0.2f}, {0, 0.41f, -0.42f}, {0, 0.29f, -0.28f}}, {0.045f, 0, 0}, Light, detail);
    Model ship = Fuselage(-0.5f, 0.2f, 0.5f, {0.12f, 0.12f}, detail);
    // The lower fins stand 130 degrees apart, a little wider than the 115 to the upper one.
    for (float degrees : {0, 115, -115}) ship.Add(fin, Turned(degrees, {0, 0, 1}));
    return ship;
}

void AddShips(Catalogue& catalogue) {
    int number = 0;
    for (auto build : {DartShip, CrescentShip, ForkShip, TridentShip}) {
        catalogue.push_back({"models/ship_" + std::to_string(++number),
                             [=](const std::string& path) { SaveNearAndFar(build, path, TriangleBudget); }});
    }
}
