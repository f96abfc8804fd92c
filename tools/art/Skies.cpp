/*
 * Paints each nebula onto the six faces of a cube map. SaveCube turns every pixel into a
 * direction, and Nebula::Colour answers with the gas, dust and stars seen that way. As colour
 * depends on direction rather than on the face, the faces meet without seams. Gathering decides
 * where the gas lies, and also how crowded the faintest stars are.
 */
#include "Skies.h"

#include <filesystem>

#include "Catalogue.h"
#include "Image.h"
#include "Noise.h"

namespace {

constexpr int FaceSize = 1024;
constexpr float Brightest = 0.72f;  // of the gas, so that ships and planets always outshine it

struct CubeFace {
    const char* name;
    vec3 forward, right, down;
};

// As OpenGL addresses a cube map.
constexpr CubeFace CubeFaces[] = {
    {"px", {1, 0, 0}, {0, 0, -1}, {0, -1, 0}}, {"nx", {-1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
    {"py", {0, 1, 0}, {1, 0, 0}, {0, 0, 1}},   {"ny", {0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
    {"pz", {0, 0, 1}, {1, 0, 0}, {0, -1, 0}},  {"nz", {0, 0, -1}, {-1, 0, 0}, {0, -1, 0}}};

// Stars lie one to a lattice cube, clear of its walls, so only the direction's own cube needs looking at.
vec3 Stars(vec3 direction, float density, float share, float size, int seed) {
    const glm::ivec3 cube = glm::floor(direction * density);
    const vec3 random = Hash(cube + seed * 977);
    if (random.x > share) return vec3(0);

    const vec3 star = vec3(cube) + 0.3f + 0.4f * Hash(cube - seed * 313);
    // The star is shown where its direction meets the sphere of radius `density`. Moving it there
    // by at most 0.25 keeps it inside its cube, as it lies at least 0.3 from the walls.
    if (std::abs(length(star) - density) > 0.25f) return vec3(0);
    const float angle = distance(direction, normalize(star));
    const float shape = Bell(angle, size) + 0.06f * std::exp(-angle / (3 * size)) * Ramp(0.25f, 0.05f, angle * density);
    // Cubing makes bright stars rare: a random 0.5 gives 0.325, against almost 1.2 at the top.
    return Gradient({0x90b4ff, 0xe0eaff, 0xffffff, 0xffd0a0}, random.y) * shape * (0.2f + std::pow(random.z, 3.0f));
}

// How much of the sky's gas lies in a direction, from 0 to about 1.
float Gathering(vec3 direction, int seed) {
    const vec3 bent = normalize(Warp(direction * 1.3f, seed, 0.55f, 2));
    const float heading = seed;
    const vec3 beltAxis = normalize(vec3(std::cos(heading), 0.75f, std::sin(heading)));
    // The belt follows the great circle at right angles to its axis, where the dot product is 0.
    float amount = 0.62f * Bell(dot(bent, beltAxis), 0.27f);
    for (int bank = 0; bank < 4; ++bank) {
        const float angle = heading + 0.9f + bank * Tau / 4;
        const vec3 centre = normalize(vec3(std::cos(angle), -0.35f - 0.9f * Hash(bank, seed).x, std::sin(angle)));
        // Each bank fills a part of what is left, so overlapping banks never push the amount past
        // 1.
        amount += (1 - amount) * 0.8f * Bell(distance(bent, centre), 0.36f);
    }
    return amount;
}

void SaveCube(const Nebula& nebula, const std::string& folder) {
    std::filesystem::create_directories(folder);
    for (const CubeFace& face : CubeFaces) {
        const auto painter = [&](vec2 uv) {
            // Its length runs from 1 at the middle of a face to 1.73 at a corner, hence the
            // normalize below.
            const vec3 direction = face.forward + face.right * (2 * uv.x - 1) + face.down * (2 * uv.y - 1);
            // A face spans a quarter turn, about 1.6 radians, so this is roughly the angle of one
            // pixel.
            return vec4(nebula.Colour(normalize(direction), 1.6f / FaceSize), 1);
        };
        Image(FaceSize, FaceSize, painter).SaveJpeg(folder + "/" + face.name, 94);
    }
}

}  // namespace

vec3 Nebula::Colour(vec3 direction, float pixelAngle) const {
    const float gathering = Gathering(direction, seed);
    const vec3 flow = Warp(direction * 2.4f, seed + 1, 0.42f, 4);
    const float billows = Fractal(flow, seed + 2, 8, 0.57f);
    const float filaments = Ridges(flow * 1.2f, seed + 3, 6);
    const float gas = (0.2f + 1.08f * gathering) * std::max(0.0f, 0.55f + 1.15f * billows + 0.35f * (filaments - 0.4f));

    // Rising powers hand over from colour to colour as gas thickens: from 0.5 to 1 the thick part
    // grows fourfold and the core sixteenfold, while the thin part stops at 0.55.
    vec3 light = Rgb(thinGas) * 0.8f * std::min(gas, 0.55f) + Rgb(thickGas) * 0.62f * gas * gas +
                 Rgb(core) * 0.36f * std::pow(gas, 4.0f);
    const float tinge = Ramp(-0.1f, 0.45f, Noise(direction * 1.5f, seed + 4) + 0.4f * billows);
    light = mix(light, Rgb(accent) * (0.05f + 0.75f * gas), 0.8f * tinge * Ramp(0.95f, 0.3f, gas));

    // Dust hangs before the gas, and catches its light along the edges.
    const float dust = Fractal(Warp(direction * 2.9f + 5.0f, seed + 5, 0.3f), seed + 6, 8, 0.6f);
    const float clear = 1 - 0.8f * Ramp(0.01f, 0.3f, dust);
    light = light * clear + mix(Rgb(thickGas), Rgb(core), 0.4f) * 0.2f * gas * gas * Bell(dust - 0.01f, 0.07f);

    // Dust dims the two finer layers of stars; the largest stars shine in front of it.
    const vec3 stars = clear * (0.55f * Stars(direction, 150, 0.16f + 0.4f * gathering, 0.5f * pixelAngle, seed) +
                                1.2f * Stars(direction, 48, 0.3f, 0.55f * pixelAngle, seed + 1)) +
                       2.4f * Stars(direction, 12, 0.3f, 0.75f * pixelAngle, seed + 2);
    // Dividing before and multiplying after leaves faint light almost unchanged, while strong
    // light levels off at Brightest.
    const vec3 sky = Rgb(space) + Brightest * Expose(light / Brightest);
    // Stars fill only the room left below 1, so they don't clip over bright gas.
    return sky + (1.0f - sky) * Expose(stars);
}

void AddSkies(Catalogue& catalogue) {
    const std::pair<std::string, Nebula> skies[] = {
        {"blue", BlueNebula}, {"yellow", YellowNebula}, {"pink", PinkNebula}, {"purple", PurpleNebula}};
    for (const auto& [name, nebula] : skies) {
        // Here the path names a folder, which SaveCube creates and fills with one image per face.
        catalogue.push_back({"textures/skies/" + name, [nebula](const std::string& path) { SaveCube(nebula, path); }});
    }
}
