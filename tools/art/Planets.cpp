/*
 * Paints planet surfaces and clouds by asking a function of the unit sphere for each pixel.
 * SpherePoint turns a map position into a point on the sphere and MapPosition turns it back, so
 * the two must stay exact inverses. PlanetMaps first gathers colour, emission and height, then
 * shades the relief into the colour. AddPlanets only queues jobs in the catalogue; the painting
 * happens when a job is called with its path.
 */
#include "Planets.h"

#include "Catalogue.h"

namespace {

constexpr int MapWidth = PlanetMaps::UsualWidth;
constexpr int MapHeight = MapWidth / 2;
constexpr int CloseUpWidth = 2560;  // for the title, where one planet fills half the screen

// The middle of the map looks along +z, three quarters across is +x, and the top edge is the north
// pole, +y.
vec3 SpherePoint(vec2 uv) {
    const float longitude = (uv.x - 0.5f) * Tau, latitude = (0.5f - uv.y) * Pi;
    return {std::cos(latitude) * std::sin(longitude), std::sin(latitude), std::cos(latitude) * std::cos(longitude)};
}

// Lightens the slopes that face north-west and darkens those that face away.
float ReliefShade(const Image& heights, vec2 uv, int mapWidth) {
    // Three quarters of a pixel at the equator, as an angle.
    const float reach = 0.75f * Tau / mapWidth;
    const vec3 point = SpherePoint(uv);
    const vec3 east = normalize(cross(vec3(0, 1, 0), point));
    const vec3 towardLight = normalize(cross(point, east) - east);
    const auto heightAt = [&](float step) { return heights.Sample(MapPosition(point + towardLight * step)).x; };
    // Positive where the ground falls away toward the light. The tanh keeps the shade between 0.45
    // and 1.55, and the ramp fades it out near the poles, where east loses its meaning.
    const float slope = (heightAt(-reach) - heightAt(reach)) / (2 * reach);
    return 1 + 0.55f * std::tanh(slope * 1.5f) * Ramp(1, 0.96f, std::abs(point.y));
}

}  // namespace

// Takes points of any length but 0, which lets ReliefShade step slightly off the sphere.
vec2 MapPosition(vec3 point) {
    return {0.5f + std::atan2(point.x, point.z) / Tau, std::atan2(std::hypot(point.x, point.z), point.y) / Pi};
}

PlanetMaps::PlanetMaps(World world, int width) : albedo(width, width / 2), emission(width, width / 2) {
    // They add up to zero, so averaging the three samples smooths edges without shifting the map.
    constexpr vec2 Offsets[] = {{-0.3f, -0.2f}, {0.33f, -0.15f}, {-0.03f, 0.35f}};  // in pixels
    Image heights(width, width / 2);
    heights.ForEachPixel([&](int x, int y, vec2 uv) {
        constexpr float Share = 1.0f / std::size(Offsets);
        for (vec2 offset : Offsets) {
            const Ground ground = world(SpherePoint(uv + offset / vec2(width, width / 2)));
            albedo.At(x, y) += Share * vec4(ground.colour, 1);
            emission.At(x, y) += Share * vec4(ground.emission, 1);
            heights.At(x, y) += Share * ground.height;
        }
    });
    // Needs a pass of its own: the shade of a pixel reads the heights around it, which must be
    // finished first.
    albedo.ForEachPixel(
        [&](int x, int y, vec2 uv) { albedo.At(x, y) *= vec4(vec3(ReliefShade(heights, uv, width)), 1); });
}

void AddPlanets(Catalogue& catalogue) {
    const std::pair<std::string, World> worlds[] = {
        {"earth_1", TemperateWorld}, {"earth_2", DesertWorld}, {"moon", MoonWorld},         {"crystal", CrystalWorld},
        {"fire", FireWorld},         {"hitech_1", CityWorld},  {"hitech_2", ArmouredWorld}, {"alien_1", HiveWorld},
        {"alien_2", StormWorld},     {"dead", DeadWorld}};
    for (const auto& [name, world] : worlds) {
        // The job outlives this loop and its table, so it holds its own copy of the function
        // pointer.
        catalogue.push_back({"textures/planets/" + name, [world](const std::string& path) {
                                 const PlanetMaps maps(world);
                                 maps.albedo.SaveJpeg(path);
                                 maps.emission.SaveJpeg(path + "_emission");
                             }});
    }

    catalogue.push_back({"textures/planets/home", [](const std::string& path) {
                             const PlanetMaps maps(TemperateWorld, CloseUpWidth);
                             maps.albedo.SaveJpeg(path);
                             maps.emission.SaveJpeg(path + "_emission");
                             // JPEG has no alpha, so the cover goes into the brightness here; the
                             // PNG clouds below are white with the cover in alpha.
                             const auto clouds = [](vec2 uv) { return vec4(vec3(WeatherClouds(SpherePoint(uv))), 1); };
                             Image(CloseUpWidth, CloseUpWidth / 2, clouds).SaveJpeg(path + "_clouds");
                         }});

    int number = 0;
    for (auto cover : {WeatherClouds, BandedClouds, HazeClouds}) {
        catalogue.push_back({"textures/planets/clouds_" + std::to_string(++number), [cover](const std::string& path) {
                                 const auto painter = [&](vec2 uv) { return vec4(1, 1, 1, cover(SpherePoint(uv))); };
                                 Image(MapWidth, MapHeight, painter).SavePng(path);
                             }});
    }
}
