// The illustrations on the game-mode cards. Their subjects keep to the middle, so that a card may crop them.

#include "Catalogue.h"
#include "Craft.h"
#include "Noise.h"
#include "Ships.h"
#include "Stage.h"

namespace {

constexpr int CardSize = 640;
constexpr vec3 Blue = Rgb(0x58c8ff), Red = Rgb(0xff6048), Green = Rgb(0x78f088), Gold = Rgb(0xffd060);

// Points a model along `forward`, with its back turned mostly toward the viewer.
glm::mat4 Flying(vec3 position, vec3 forward, float scale) {
    forward = normalize(forward);
    const vec3 right = normalize(cross(vec3(0, 0.6f, 1), forward));
    return Moved(position) * glm::mat4(glm::mat3(right, cross(forward, right), forward)) * Scaled(vec3(scale));
}

// Ships that stream along a curve from `from`, bent toward `via`, to `to`.
struct Swarm {
    Model ship;
    vec3 colour;
    vec3 from, via, to;
    int count;
    float spread;
    vec2 scale;  // at the start and the end

    void Draw(Stage& stage) const {
        for (int i = 0; i < count; ++i) {
            const float t = (i + 0.5f) / count, size = mix(scale.x, scale.y, t);
            // Neighbours fly far to either side of each other, so they do not overlap.
            const float side = 2 * glm::fract(i * std::numbers::phi_v<float>) - 1;
            const vec3 forward = normalize(mix(via - from, to - via, t));
            const vec3 position =
                mix(mix(from, via, t), mix(via, to, t), t) + vec3(-forward.y, forward.x, 0) * side * spread * size;
            const vec3 tail = position - forward * size * 0.45f;
            stage.DrawModel(ship, Flying(position, forward, size), colour * 0.85f + 0.25f);
            stage.DrawTrail(tail - forward * size * 2.6f, tail, size * 0.07f, colour * 2.2f);
            stage.DrawGlow(tail, size * 0.6f, colour);
        }
    }
};

// A fleet sets out from home along a chain of worlds.
void Campaign(Stage& stage) {
    stage.DrawSky(BlueNebula, {-0.1f, -0.8f, 1});
    stage.DrawGlobe({FireWorld, {-0.12f, 0.66f, -3}, 0.075f, 0xff6020});
    const Stage::Globe giant{StormWorld, {0.4f, 0.38f, -2}, 0.23f, 0xc060c0};
    stage.DrawGlobe(giant);
    stage.DrawRing(giant, 1, normalize(vec3(-0.35f, 1, 0.32f)));
    stage.DrawGlobe({TemperateWorld, {-0.52f, -0.68f, -1}, 0.74f, 0x50a8ff, WeatherClouds, 20});
    stage.DrawGlow({-0.62f, 0.5f, 0}, 0.6f, Rgb(0x90c8ff));
    Swarm{DartShip(), Blue, {0.12f, -0.76f, 1}, {0.6f, -0.4f, 0.8f}, {0.44f, 0.16f, 0.4f}, 13, 1.5f, {0.26f, 0.07f}}
        .Draw(stage);
}

// Two swarms meet over a burning world.
void QuickBattle(Stage& stage) {
    stage.DrawSky(YellowNebula, {-0.87f, -0.8f, -0.49f});
    stage.DrawGlobe({FireWorld, {0.05f, 0.08f, -1}, 0.5f, 0xd04818, nullptr, 100});
    for (int rock = 0; rock < 26; ++rock) {
        const vec3 random = Hash(rock, 4);
        const vec2 place = vec2(std::cos(rock * 2.4f), std::sin(rock * 2.4f)) * (0.7f + 0.5f * random.x);
        stage.DrawModel(Asteroid(1 + rock % 3),
                        Flying({place, -1}, RandomDirection(rock, 2), 0.015f + 0.06f * random.y * random.y));
    }
    Swarm{DartShip(), Blue, {-0.85f, -0.8f, 1}, {-0.55f, -0.45f, 0.9f}, {-0.1f, -0.25f, 0.7f}, 9, 1.7f, {0.26f, 0.14f}}
        .Draw(stage);
    Swarm{CrescentShip(), Gold, {0.95f, 0.6f, 1}, {0.8f, 0.15f, 0.9f}, {0.42f, -0.08f, 0.8f}, 8, 1.7f, {0.17f, 0.12f}}
        .Draw(stage);
    for (int shot = 0; shot < 3; ++shot) {
        const vec3 hit = vec3(0.2f + 0.17f * shot, -0.3f + 0.25f * Hash(shot, 2).x, 2);
        stage.DrawTrail(hit - vec3(0.55f, 0.17f, 0), hit, 0.006f, Blue * 5.0f);
        stage.DrawGlow(hit, 0.4f - 0.09f * shot, Gold);
    }
}

// Four fleets close in on one prize.
void Multiplayer(Stage& stage) {
    stage.DrawSky(PurpleNebula, {-0.2f, -0.8f, 1});
    const Stage::Globe prize{CityWorld, {0, 0, -1}, 0.33f, 0x40a0ff};
    stage.DrawGlobe(prize);
    stage.DrawRing(prize, 6, normalize(vec3(0.25f, 1, 0.36f)));
    const std::pair<Model, vec3> fleets[] = {
        {DartShip(), Blue}, {CrescentShip(), Red}, {ForkShip(), Green}, {TridentShip(), Gold}};
    glm::mat3 turn(1);
    for (const auto& [ship, colour] : fleets) {
        Swarm{ship,
              colour,
              turn * vec3(-0.55f, -0.95f, 1),
              turn * vec3(-0.68f, -0.5f, 1),
              turn * vec3(-0.42f, -0.12f, 0.9f),
              6,
              1.1f,
              {0.19f, 0.11f}}
            .Draw(stage);
        turn = glm::mat3(Turned(90, {0, 0, 1})) * turn;
    }
}

}  // namespace

void AddCards(Catalogue& catalogue) {
    const auto add = [&](const std::string& name, void (*compose)(Stage&)) {
        catalogue.push_back({"textures/ui/card_" + name, [=](const std::string& path) {
                                 Stage stage(CardSize);
                                 compose(stage);
                                 stage.Finish().SaveJpeg(path);
                             }});
    };
    add("campaign", Campaign);
    add("quick_battle", QuickBattle);
    add("multiplayer", Multiplayer);
}
