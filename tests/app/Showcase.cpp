/*
 * Start launches every ship, colours them all and lets the panel grow from nothing. Each Update
 * then moves the ships along their orbits by the frame's time, while a click shifts the colours
 * and plays the sound. Ships and colours are tied by index alone, so flights must stay in launch
 * order.
 */
#include "app/Showcase.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/Trail.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"

namespace {

constexpr float PopUpSeconds = 0.5f;
constexpr float SwarmTilt = 55;      // degrees between the orbits of one swarm and the next
constexpr float SwarmSpread = 7;     // degrees within a swarm
constexpr float SwarmLength = 200;   // degrees of its orbit
constexpr float SwarmDepth = 0.25f;  // of the orbit's radius

}  // namespace

void Showcase::Declare(Fields& fields) {
    fields.Add("ship", ship);
    fields.Add("shipCount", shipCount);
    fields.Add("orbitRadius", orbitRadius);
    fields.Add("shipSpeed", shipSpeed);
    fields.Add("colors", colors);
    fields.Add("panel", panel);
    fields.Add("button", button);
    fields.Add("sound", sound);
    fields.Check(
        "colors", [this] { return !colors.empty(); }, "needs at least one");
}

void Showcase::Start() {
    for (int i = 0; i < shipCount; ++i) Launch(i);
    Paint();

    button->OnClick.Add(this, &Showcase::Button_OnClick);
    panel->SetLocalScale(0);
    Tween::Scale(this, panel, Vec3(1), PopUpSeconds).Eased(Ease::OutBack);
}

void Showcase::Update() {
    for (Flight& flight : flights) {
        // Distance over radius is the turn in radians, so ships on wider orbits turn more slowly
        // but fly equally fast: 3 units a second at radius 4.5 is about 38 degrees a second.
        flight.angle += Math::Degrees(shipSpeed * Time::DeltaTime() / flight.radius);
        const Quat heading = flight.plane * Math::AngleAxis(flight.angle, Axis::Up);
        flight.ship->SetLocalPose(heading * Axis::Right * -flight.radius, heading);
        flight.ship->SetActive(true);  // only once it is in place, or its trail would start at the centre
    }
}

void Showcase::Launch(int index) {
    // The remainder deals the ships out to the swarms in turn. It needs at least one colour, which
    // the check in Declare demands.
    const auto swarm = static_cast<float>(index % colors.size());
    const Quat plane = Math::Euler(Vec3(-25, 0, 20 + swarm * SwarmTilt) + Random::InsideUnitSphere() * SwarmSpread);
    const float radius = orbitRadius * Random::Range(1.0f, 1 + SwarmDepth);
    SceneObject* copy = ship->Instantiate(Object());
    flights.push_back({copy, copy->Get<MeshRenderer>(), copy->Get<Trail>(), plane, radius,
                       Random::Range(0.0f, SwarmLength) + swarm * SwarmTilt});
}

void Showcase::Paint() {
    for (std::size_t i = 0; i < flights.size(); ++i) {
        // The same remainder as in Launch, so a swarm keeps one colour throughout. With 3 colours,
        // ships 1 and 4 start with colour 1 and have colour 2 after one click.
        const Color color = colors[(i + clicks) % colors.size()];
        flights[i].renderer->Properties().SetColor(ShaderProperties::BaseColor, color);
        flights[i].trail->SetColor(color);
    }
}

void Showcase::Button_OnClick() {
    ++clicks;
    Paint();
    sound->Play();
}
