// The surfaces of the planets. Features are large and bold, as a planet is often under a hundred pixels wide.

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "Noise.h"
#include "Planets.h"

namespace {

// Towns strung along roads, thickest where `settled` is 1.
vec3 CityLights(vec3 p, float settled, vec3 colour) {
    // Sea and ice pass 0 here and skip the noise and cell searches.
    if (settled <= 0) return vec3(0);
    // The borders of these large cells are the roads, and the much smaller cells below are the
    // towns. A town on a road shines up to four times as brightly as one far from it.
    const Cell region = NearestCell(Warp(p * 13.0f, 7, 0.5f, 2), 3);
    const Cell town = NearestCell(p * 70.0f, 4);
    const float crowding = Ramp(-0.15f, 0.25f, Fractal(p * 4.0f, 21, 3)) * settled;
    const float roads = Ramp(0.05f, 0, region.edge);
    const float towns = Ramp(0.5f, 0.1f, town.distance) * town.random.x * (1 + 3 * Ramp(0.25f, 0, region.edge));
    return Expose(colour * crowding * (0.5f * roads + 1.6f * towns + 0.1f));
}

// On the unit sphere |p.y| is the sine of the latitude, so 0.9 puts the ice edge near 64 degrees.
// The noise makes that edge ragged.
float PolarIce(vec3 p, float latitude) {
    return Ramp(latitude, latitude + 0.025f, std::abs(p.y) + 0.17f * Fractal(p * 4.0f, 30, 6, 0.58f));
}

// Bowls with raised rims, at several sizes.
struct Craters {
    float height = 0;
    float ejecta = 0;  // fresh, bright dust

    // Each pass adds one size of crater, 1.9 times smaller than the last and with a new seed.
    // Dividing the height by `scale` keeps small craters shallow in proportion.
    Craters(vec3 p, int seed, int sizes) {
        for (float scale = 2.3f; sizes-- > 0; scale *= 1.9f) {
            const Cell cell = NearestCell(p * scale, ++seed);
            // Distance in crater radii: 0 is the centre and 1 the rim.
            const float reach = cell.distance / (0.22f + 0.24f * cell.random.x);
            // Falls to 0 at the cell's border, so height and dust don't jump where another crater
            // becomes the nearest.
            const float apart = Ramp(0, 0.08f, cell.edge);
            height += apart * (0.5f * Bell(reach - 1, 0.2f) - Ramp(1, 0.45f, reach)) * 0.06f / scale;
            // The noise depends only on the direction from the centre, which draws the dust out
            // into rays.
            const float rays = 0.6f + Noise(normalize(cell.offset) * 5.0f, seed);
            ejecta += apart * cell.random.y * (Bell(reach - 1.1f, 0.45f) * rays - 0.4f * Ramp(0.9f, 0.6f, reach));
        }
    }
};

// Winds the surface up around a few storm centres.
vec3 Swirl(vec3 p, int seed, int storms, float size, float radians) {
    // Storms act one after another, each on the point the last one moved, so their order affects
    // the result.
    for (int storm = 0; storm < storms; ++storm) {
        const vec3 eye = normalize(RandomDirection(storm, seed) * vec3(1, 0.6f, 1));
        // With a size of 0.13 and 7 radians, a point 0.13 from the eye turns by about 2.6 radians.
        // Beyond 0.52 nothing turns, which lets most storms be skipped.
        const float turn = radians * std::exp(-distance(p, eye) / size) * Ramp(4 * size, size, distance(p, eye));
        // Turning about the eye keeps the point on the sphere, and storms wind opposite ways in
        // the two hemispheres.
        if (turn > 0) p = glm::angleAxis(eye.y > 0 ? turn : -turn, eye) * p;
    }
    return p;
}

// One block of a surface that is cut into ever smaller rectangles.
struct Block {
    float edge;  // distance to its border, in planet radii
    vec2 within;
    vec3 random;
};

// Projects the point onto a face of a cube, then cuts that face in two `cuts` times. The same cuts
// come first whatever the count, so a block at 6 cuts lies wholly within the one at 3, as
// CityWorld needs.
Block BlockAt(vec3 p, int cuts) {
    const vec3 size = abs(p);
    const int axis = size.x > size.y && size.x > size.z ? 0 : size.y > size.z ? 1 : 2;
    // Angles instead of plain ratios keep blocks near a face's corners from shrinking too much on
    // the sphere.
    const vec2 onFace = atan(vec2(p[(axis + 1) % 3], p[(axis + 2) % 3]) / size[axis]);
    vec2 low(-Pi / 4), high(Pi / 4);
    // The six faces start as 8 to 13 and each cut appends one bit, so every block gets its own
    // number: 11 becomes 22 or 23.
    int identity = 8 + axis * 2 + (p[axis] > 0);
    for (int cut = 0; cut < cuts; ++cut) {
        // Cutting across the longer side, at 0.3 plus a random part, keeps blocks from turning
        // into slivers.
        const int longer = high.y - low.y > high.x - low.x;
        const float at = mix(low[longer], high[longer], 0.3f + 0.4f * Hash(identity, 1).x);
        (onFace[longer] < at ? high : low)[longer] = at;
        identity = identity * 2 + (onFace[longer] < at);
    }
    const vec2 margin = min(onFace - low, high - onFace);
    return {std::min(margin.x, margin.y), (onFace - low) / (high - low), Hash(identity, 2)};
}

// The tile under a point, when the sphere is paved evenly with near-hexagons.
Cell TileAt(vec3 p) {
    constexpr int Count = 340;
    // Built on the first call and then shared; the language makes this initialisation safe across
    // threads.
    static const std::vector<vec3> centres = [] {
        std::vector<vec3> points;
        for (int i = 0; i < Count; ++i) {
            // Equal steps in y cover equal areas of a sphere, and turning by the golden ratio each
            // time keeps the centres from lining up.
            const float y = 1 - (2 * i + 1.0f) / Count, angle = i * Tau / std::numbers::phi_v<float>;
            points.emplace_back(std::sqrt(1 - y * y) * std::cos(angle), y, std::sqrt(1 - y * y) * std::sin(angle));
        }
        return points;
    }();
    // For points on the unit sphere, the largest dot product marks the nearest centre.
    const auto nearest = std::ranges::max_element(centres, {}, [&](vec3 centre) { return dot(centre, p); });
    Cell tile{p - *nearest, distance(p, *nearest), 1, Hash(static_cast<int>(nearest - centres.begin()), 5)};
    for (const vec3& other : centres) {
        // Skips the tile itself, whose difference would be a zero vector, and centres more than
        // about 18 degrees away.
        if (other == *nearest || dot(other, p) < 0.95f) continue;
        // Distance to the plane midway between the two centres. It is 0 on the shared border, and
        // the nearest border wins.
        tile.edge = std::min(tile.edge, dot(p, normalize(*nearest - other)));
    }
    return tile;
}

}  // namespace

// Altitude 0 is the shoreline, and the other layers follow from it: mountains only rise inland,
// and lights keep to low, ice-free land.
Ground TemperateWorld(vec3 p) {
    const float altitude = Fractal(Warp(p * 1.45f + 4.0f, 2, 0.45f), 6, 8, 0.54f) - 0.02f;
    const float land = Ramp(-0.003f, 0.003f, altitude);
    const float mountains = Ridges(p * 5.0f, 8, 5) * Ramp(0.04f, 0.3f, altitude);
    // The last term dries out belts near 19 degrees north and south, where |p.y| is 0.33.
    const float dryness = 0.3f + 1.1f * Fractal(p * 2.6f, 14, 6, 0.6f) + 0.45f * Bell(std::abs(p.y) - 0.33f, 0.2f);

    vec3 soil = Gradient({0x1c5c34, 0x2f7d38, 0x679a44, 0xb2ac62, 0xdcc089}, dryness);
    soil = mix(soil, Rgb(0x7d6f5c), Ramp(0.3f, 0.6f, mountains));
    // Snow goes on after bare rock, so that it covers the highest ridges.
    soil = mix(soil, Rgb(0xf2f4f8), Ramp(0.64f, 0.8f, mountains));
    // The exponent gives 1 at the shore, for the palest water, and about 0.11 at an altitude of
    // -0.2.
    const vec3 sea = Gradient({0x0d3380, 0x114aa2, 0x176fbe, 0x3cc0d0}, std::exp(altitude * 11));
    const float ice = PolarIce(p, 0.9f);
    return {mix(mix(sea, soil, land), Rgb(0xe6f0fa), ice), 0.016f * mountains + 0.002f * ice,
            CityLights(p, land * (1 - ice) * Ramp(0.3f, 0.03f, altitude), Rgb(0xffb45a) * 1.6f)};
}

Ground DesertWorld(vec3 p) {
    const vec3 warped = Warp(p * 1.9f - 9.0f, 11, 0.7f);
    // The noise is near 0 only along thin winding lines, and those become the canyons.
    const float canyon = Bell(Fractal(warped * 1.3f, 37, 5), 0.022f);
    // A canyon takes away the 0.09 that was added, so it can flood: noise of -0.04 gives dry land
    // at 0.05 outside it and sea at -0.04 on its floor.
    const float altitude = Fractal(warped, 19, 8, 0.52f) + 0.09f - 0.09f * canyon;
    const float land = Ramp(-0.003f, 0.003f, altitude);
    const float mesas = Ridges(p * 3.6f, 25, 6) * Ramp(0.05f, 0.3f, altitude);

    vec3 soil = Gradient({0xf0d9a0, 0xe0b070, 0xcc8648, 0xa85a34, 0xd9a578},
                         0.9f * altitude + 0.55f * mesas + 0.4f * Fractal(warped * vec3(3, 9, 3), 4, 4));
    const vec3 oasis = Gradient({0x2c7448, 0x7a9a48}, altitude * 14);
    // Green keeps to low ground near the shore, with noise to break up its edge.
    soil = mix(soil, oasis, Ramp(0.075f, 0.02f, altitude + 0.09f * Fractal(p * 9.0f, 3, 4)));
    const vec3 sea = Gradient({0x075a78, 0x0a8496, 0x16aeb0, 0x7fe8d0}, std::exp(altitude * 13));
    return {mix(mix(sea, soil, land), Rgb(0xf6efe4), PolarIce(p, 0.96f)), 0.018f * mesas + 0.03f * land * altitude,
            CityLights(p, land * Ramp(0.16f, 0.02f, altitude), Rgb(0xffd88a) * 1.7f)};
}

Ground MoonWorld(vec3 p) {
    // A slight shift of the point roughens the crater rims, which would otherwise be perfect
    // circles.
    const Craters craters(p + 0.008f * Fractal(p * 14.0f, 2, 2), 40, 5);
    const float highland = Ramp(-0.14f, 0.02f, Fractal(Warp(p * 1.3f, 3, 0.4f), 44, 7, 0.56f));
    const float grain = Fractal(p * 12.0f, 5, 5, 0.6f);
    const float tone = 0.25f + 0.42f * highland + 0.22f * grain + 0.28f * craters.ejecta;

    const Cell base = NearestCell(p * 4.0f, 9);
    // Small lit domes are kept only close to the centre of a larger cell, so they cluster into
    // bases.
    const float domes = Ramp(0.5f, 0.15f, NearestCell(p * 60.0f, 2).distance) * Ramp(0.3f, 0.12f, base.distance);
    return {Gradient({0x3e424e, 0x686c78, 0x9a9a9e, 0xc4c2be, 0xf2f0ea}, tone),
            craters.height * (0.55f + 0.45f * highland) + 0.003f * grain * highland, Rgb(0xa8e0ff) * domes};
}

Ground CrystalWorld(vec3 p) {
    const Cell shard = NearestCell(p * 3.4f, 12);
    // Each shard shifts the facet pattern by its own random amount, so facets break off at its
    // border.
    const Cell facet = NearestCell(p * 9.0f + shard.random * 20.0f, 13);
    // Samples the noise at the shard's centre, so the whole shard shares one value. The offset is
    // in scaled units, hence the division by 3.4.
    const float region = Fractal((p - shard.offset / 3.4f) * 1.1f, 8, 2);
    const float sheen = dot(facet.offset, facet.random - 0.5f);
    const float tone = 0.42f + 0.7f * region + 0.3f * (facet.random.x - 0.5f) + 0.35f * sheen + 0.4f * shard.edge;

    vec3 colour = Gradient({0x38208c, 0x6a48d0, 0x5f8cf0, 0x7fd8f8, 0xeafcff}, tone);
    // Uses the same random value as the violet glow below, so the facets that shine are among the
    // pink ones.
    colour = mix(colour, Rgb(0xf0b8ff), 0.55f * Ramp(0.75f, 0.9f, facet.random.z));
    colour = mix(colour, Rgb(0xffffff), 0.4f * Ramp(0.035f, 0, facet.edge));
    const float seam = Ramp(0.03f, 0.005f, shard.edge);
    const float alight = Ramp(-0.2f, 0.2f, Noise(p * 2.5f, 3));
    return {mix(colour, Rgb(0x2a2a90), 0.7f * seam), 0.1f * shard.edge + 0.015f * facet.edge,
            Rgb(0x50dcff) * alight * (0.8f * seam + 0.3f * Ramp(0.16f, 0, shard.edge)) +
                Rgb(0xb060ff) * Ramp(0.88f, 0.95f, facet.random.z) * 0.45f};
}

Ground FireWorld(vec3 p) {
    const vec3 warped = Warp(p * 2.6f, 15, 0.55f, 5);
    const float molten = Fractal(p * 1.5f + 2.0f, 33, 6, 0.55f);
    const float rift = NearestCell(warped, 16).edge;
    const float crack = NearestCell(warped * 4.2f, 17).edge;
    const float crust = Ridges(p * 7.0f, 18, 5);

    const float lake = Ramp(0.17f, 0.32f, molten) * (0.48f + 0.32f * Ramp(0.2f, 0, crack) + 0.3f * (crust - 0.5f));
    // Rivers follow the cell borders and widen from 0.03 to 0.1 where the ground is more molten.
    const float rivers = std::exp(-rift / (0.03f + 0.07f * Ramp(-0.25f, 0.2f, molten)));
    const float embers = 0.6f * std::exp(-crack / 0.06f) * Ramp(-0.12f, 0.2f, molten);
    // The strongest source wins; a sum would overheat the places where they meet.
    const float heat = std::max({lake, 0.85f * rivers, embers});
    const vec3 lava = Gradient({0x000000, 0x5c0a02, 0xd02c04, 0xff7a10, 0xffc040, 0xfff2b0}, heat);
    const vec3 rock = Gradient({0x1e1214, 0x3c2220, 0x64423a}, crust);
    return {max(rock, lava * 0.55f), 0.012f * (crust + 1) * (1 - heat), lava};
}

Ground CityWorld(vec3 p) {
    // Three depths of the same cuts, so buildings nest in quarters and quarters in districts.
    const Block district = BlockAt(p, 3), quarter = BlockAt(p, 6), building = BlockAt(p, 11);
    const float tone = 0.3f * district.random.x + 0.35f * quarter.random.x + 0.35f * building.random.x;
    Ground ground{Gradient({0x16223a, 0x30466a, 0x5c7898, 0xaec4d8}, tone)};
    ground.height = 0.004f * Ramp(0, 0.012f, quarter.edge) + 0.002f * building.random.y;

    const float highway = Ramp(0.009f, 0.004f, district.edge) + 0.3f * Ramp(0.04f, 0, district.edge);
    const float street = Ramp(0.006f, 0.002f, quarter.edge) * (quarter.random.y > 0.45f);
    // The quarter sets how many buildings are lit: one with 0.9 lights those above 0.6, while one
    // with 0.1 asks for more than 1.0.
    const float lit = Ramp(0.003f, 0.008f, building.edge) * (building.random.z > 1.05f - 0.5f * quarter.random.z);
    ground.emission = Rgb(0x38c8ff) * (0.85f * highway + 0.55f * street) + Rgb(0xffd890) * 0.75f * lit;

    // Round hubs are laid over the street plan.
    for (int hub = 0; hub < 12; ++hub) {
        // Distance in hub radii. A later hub replaces an earlier one where they overlap.
        const float reach = distance(p, RandomDirection(hub, 14)) / (0.13f + 0.15f * Hash(hub, 3).x);
        if (reach > 1.05f) continue;
        // Steps down from the middle: a reach of 0.5 is terrace 2, with a height of 0.008.
        const float terrace = std::floor(reach * 5);
        ground.colour =
            Gradient({0x1c2c48, 0x8aa4c0}, 0.7f * Hash(static_cast<int>(terrace), hub).x + 0.3f * building.random.x);
        ground.height = 0.012f - 0.002f * terrace;
        ground.emission =
            Rgb(0x60dcff) * (Bell(reach - 1, 0.04f) + 0.7f * Bell(reach - 0.6f, 0.025f) + Bell(reach, 0.2f));
    }
    // Must follow the hubs, which replace both colour and emission.
    ground.colour += 0.25f * ground.emission;
    return ground;
}

Ground ArmouredWorld(vec3 p) {
    const Cell tile = TileAt(p);
    const Block panel = BlockAt(p, 9);
    const float latitude = std::abs(p.y);
    // Zero along tile seams and in the belt around the equator, where the dark base shows instead
    // of plate.
    const float plated = Ramp(0.003f, 0.008f, tile.edge) * Ramp(0.07f, 0.08f, latitude);
    // Taking off the offset gives the tile's centre, so a whole tile is a reactor or none of it
    // is. Those near the poles always are.
    const bool reactor = tile.random.y > 0.9f || std::abs((p - tile.offset).y) > 0.93f;

    vec3 plate = reactor ? Rgb(0x30303a) : Gradient({0xd8d2c8, 0xb4b0ac, 0x585a68, 0x8c8a90, 0xd0c8b8}, latitude);
    plate *= (0.68f + 0.16f * tile.random.x + 0.2f * panel.random.x) * (1 - 0.25f * Bell(tile.edge - 0.03f, 0.004f));
    const float core = reactor * (Bell(tile.distance, 0.028f) + 0.8f * Bell(tile.edge - 0.03f, 0.007f));
    const float seam = Ramp(0.007f, 0.002f, tile.edge) * Ramp(-0.15f, 0.15f, Noise(p * 2.0f, 6));
    const float trench = Bell(latitude, 0.012f) + 0.8f * Bell(latitude - 0.045f, 0.007f) * (panel.random.y > 0.4f);
    // The belt glows from its trenches and the rest from reactors and seams; the switch at 0.075
    // falls where the plating starts.
    const vec3 glow = Expose(Rgb(0xff7c20) * 2.6f * (latitude < 0.075f ? trench : core + 0.7f * seam));
    return {mix(Rgb(0x1c1c26), plate, plated) + 0.4f * glow,
            0.005f * Ramp(0, 0.016f, tile.edge) * Ramp(0.07f, 0.1f, latitude), glow};
}

Ground HiveWorld(vec3 p) {
    const vec3 warped = Warp(p * 2.5f, 23, 0.42f, 2);
    const Cell lobe = NearestCell(warped, 24);
    const Cell scale = NearestCell(warped * 5.0f, 25);
    const float swelling = Ramp(0, 0.4f, lobe.edge);
    // Swelling makes pools rarer: between lobes they begin at noise of -0.14, on a full lobe only
    // at -0.24.
    const float pool = Ramp(-0.14f, -0.19f, Fractal(p * 1.7f, 27, 5) + 0.1f * swelling);
    const float tone = 0.15f + 0.55f * swelling + 0.25f * lobe.random.x - 0.3f * (scale.distance - 0.5f);

    const vec3 growth = Gradient({0x1c1030, 0x1c4048, 0x2c7a48, 0x78b43c, 0xd0e070}, tone);
    const vec3 acid = Gradient({0x180c30, 0x401c60, 0x8040a0}, Ridges(warped * 2.0f, 9, 4));
    const float veins = std::exp(-lobe.edge / 0.03f) + 0.5f * Ramp(0.07f, 0, scale.edge) * Ramp(0.2f, 0, lobe.edge);
    const float spores = Ramp(0.3f, 0.1f, scale.distance) * (scale.random.x > 0.6f);
    // Veins and spores fade out under a pool, which gives off its own fainter light.
    const vec3 glow = Rgb(0x84ff40) * (0.7f * veins + 0.8f * spores) * (1 - pool) + acid * (0.35f * pool);
    return {mix(growth, acid, pool) + 0.2f * glow, (0.035f * swelling - 0.008f * scale.distance) * (1 - pool), glow};
}

Ground StormWorld(vec3 p) {
    // Storms are wound before the bands are made, so the bands curl around them.
    const vec3 wound = Swirl(p, 31, 12, 0.13f, 7);
    const vec3 flow = Warp(wound * vec3(2.5f, 5, 2.5f), 32, 0.5f, 5);
    // Noise changes slowly along x and quickly along y, which draws the bands out around the
    // planet.
    const float band = 0.52f + 1.15f * Fractal(vec3(0.06f * flow.x, 0.85f * flow.y, 0.3f), 35, 5, 0.6f);
    const float threads = Ridges(flow * vec3(0.7f, 1.8f, 0.7f), 36, 4);
    return {Gradient({0x24104e, 0x55208a, 0x9c3098, 0xe0609c, 0xffa898, 0xffe8d0}, band), 0.005f * band,
            Rgb(0x40e8ff) * Ramp(0.62f, 0.95f, threads) * Ramp(0.45f, 0.2f, band)};
}

Ground DeadWorld(vec3 p) {
    const vec3 warped = Warp(p * 2.2f, 41, 0.3f, 5);
    const Cell slab = NearestCell(warped, 42);
    const float chasm = Ramp(0.05f, 0.005f, slab.edge);
    // Fine cracks fade toward the middle of a slab, so they seem to branch off its chasms.
    const float crack = Ramp(0.05f, 0, NearestCell(warped * 3.6f, 43).edge) * Ramp(0.45f, 0.05f, slab.edge);
    const float ash = Fractal(p * 6.0f, 45, 6, 0.6f);
    const vec3 rock = Gradient({0x242226, 0x48444a, 0x78716e}, 0.35f + 0.3f * slab.random.x + 0.7f * ash);
    // Glows deep in the chasms and at less than half that in the cracks, with noise to vary it.
    const float heat = std::max(std::exp(-slab.edge / 0.025f), 0.45f * crack) * (0.8f + 0.7f * Noise(p * 3.0f, 4));
    return {rock * (1 - 0.85f * std::max(chasm, crack)),
            0.6f * Craters(p, 46, 3).height + 0.008f * ash - 0.015f * chasm - 0.004f * crack,
            Gradient({0x000000, 0x701004, 0xe04810, 0xffb050}, heat)};
}

// Squeezing y more than x and z stretches the clouds along the latitudes. The result stays at or
// below 0.95, so some ground shows through.
float WeatherClouds(vec3 p) {
    const vec3 wind = Warp(Swirl(p, 51, 9, 0.15f, 4.5f) * vec3(2, 3.6f, 2), 52, 0.5f);
    return 0.95f * Ramp(0.03f, 0.36f, Fractal(wind, 53, 7, 0.6f) + 0.1f * Fractal(p * 30.0f, 54, 3));
}

// The squeeze is far stronger here, 8 against 1.4, and gives long streaks.
float BandedClouds(vec3 p) {
    return 0.85f * Ramp(0.04f, 0.45f, Fractal(Warp(p * vec3(1.4f, 8, 1.4f), 55, 0.8f, 5), 56, 6, 0.58f));
}

// The second factor clears whole regions, so the haze lies in patches.
float HazeClouds(vec3 p) {
    return 0.6f * Ramp(0.35f, 1, Ridges(Warp(p * 1.6f, 57, 0.9f), 58, 6)) * Ramp(-0.3f, 0.2f, Noise(p * 1.5f, 59));
}
