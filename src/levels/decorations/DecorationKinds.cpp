/*
 * Implements the kinds of decoration: solids that pop up from nothing, alone or in a row, a
 * station that rises from a disc, a starfield that fades in, and a flight that leaves its work to
 * the spaceship's controller. Where the final size or colour is found on the object itself,
 * Initialize records it before hiding, because hiding overwrites it and AnimateIn needs it as its
 * target. The animations of the other kinds go through NewSequence, so a new one replaces the
 * last.
 */
#include "levels/decorations/DecorationKinds.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/Starfield.h"
#include "levels/data/DecorationData.h"
#include "levels/spaceship/SpaceshipBigController.h"

namespace {

constexpr float GrowSeconds = 0.6f;
constexpr float StarfieldFadeSeconds = 3;

// OutBack carries the body a little past its size before it settles.
Tween PopUp(const Tracked* owner, SceneObject* body, Vec3 scale) {
    return Tween::Scale(owner, body, scale, GrowSeconds).Eased(Ease::OutBack);
}

}  // namespace

void DecorationRotationSettings::Declare(Fields& fields) {
    fields.Add("speed", speed);
    fields.Add("axis", axis);
    fields.Check(
        "axis", [this] { return glm::length(axis) > Math::MinLength; }, "must have a direction");
}

// A solid

void DecorationSolid::Declare(Fields& fields) {
    Decoration::Declare(fields);
    fields.Add("decorationTransform", decorationTransform);
    fields.Add("decorationRotationSettings", decorationRotationSettings);
}

// The station inherits this method, and the virtual call then reaches its own HideImmediately. The
// scale comes from the level's data, so the size authored on the body is not used.
void DecorationSolid::Initialize(const DecorationData& decorationData) {
    scale = decorationData.Scale();
    HideImmediately();
}

void DecorationSolid::Execute() {
    const auto& [speed, axis] = decorationRotationSettings;
    // The step follows the frame time: at 90 degrees a second, a frame of 0.02 seconds turns the
    // body by 1.8 degrees.
    const Quat turn = Math::AngleAxis(speed * Time::DeltaTime(), axis);
    // The turn is multiplied on the right, which makes its axis the body's own. Normalizing keeps
    // rounding errors from building up over many frames.
    decorationTransform->SetLocalRotation(glm::normalize(decorationTransform->LocalRotation() * turn));
}

void DecorationSolid::AnimateIn(float delay) {
    NewSequence().Insert(delay, PopUp(this, decorationTransform, Vec3(scale)));
}

void DecorationSolid::HideImmediately() { decorationTransform->SetLocalScale(0); }

// An array of solids

void DecorationSolidArray::Declare(Fields& fields) {
    Decoration::Declare(fields);
    fields.Required("decorations", decorations);
}

void DecorationSolidArray::Initialize(const DecorationData& decorationData) {
    // The level's scale goes on the array's own object, so it multiplies the sizes of the members,
    // which are kept apart in `scales`.
    Object()->SetLocalScale(decorationData.Scale());
    // Must come before HideImmediately, which sets these scales to 0. AnimateIn looks the sizes up
    // by the member's place, so both lists have to keep the same order.
    for (const DecorationSolid* member : decorations) scales.push_back(member->DecorationTransform()->LocalScale());
    HideImmediately();
}

void DecorationSolidArray::Execute() {
    // The controller lists just the array, so a member turns only if both the array and the member
    // are marked as executable.
    for (DecorationSolid* member : decorations) {
        if (member->IsExecutable()) member->Execute();
    }
}

void DecorationSolidArray::AnimateIn(float delay) {
    const Tween sequence = NewSequence();
    // Counting down with the test before the decrement lets the unsigned index stop at 0. Four
    // members with a delay of 0.5 start at 0.5, 0.9, 1.3 and 1.7 seconds.
    for (size_t i = decorations.size(); i-- > 0;) {
        sequence.Insert(delay, PopUp(this, decorations[i]->DecorationTransform(), scales[i]));
        delay += MaxAnimateInTime / static_cast<float>(decorations.size());
    }
}

void DecorationSolidArray::HideImmediately() {
    for (DecorationSolid* member : decorations) member->HideImmediately();
}

// A station

void DecorationSolidSpaceStation::Declare(Fields& fields) {
    DecorationSolid::Declare(fields);
    fields.Required("spaceStationRenderers", spaceStationRenderers);
    fields.Add("spaceStationParticles", spaceStationParticles);
}

// The renderers come on only after the wait, and the particles only once the station has its full
// size. With a scale of 2 it grows from (1, 0, 1) to (2, 2, 2).
void DecorationSolidSpaceStation::AnimateIn(float delay) {
    NewSequence()
        .Wait(delay)
        .Call([this] { ToggleRenderers(true); })
        .Append(Tween::Scale(this, decorationTransform, Vec3(scale), GrowSeconds).Eased(Ease::OutQuart))
        .Call([this] {
            for (ParticleSystem* particles : spaceStationParticles) particles->Play();
        });
}

void DecorationSolidSpaceStation::HideImmediately() {
    for (ParticleSystem* particles : spaceStationParticles) particles->StopAndClear();
    // A body of no height can still show as a flat disc, so the renderers are switched off as
    // well.
    decorationTransform->SetLocalScale({1, 0, 1});
    ToggleRenderers(false);
}

void DecorationSolidSpaceStation::ToggleRenderers(bool enable) {
    for (Renderer* renderer : spaceStationRenderers) renderer->SetEnabled(enable);
}

// A starfield

void DecorationStarfield::Declare(Fields& fields) {
    Decoration::Declare(fields);
    fields.Add("starField", starField);
}

void DecorationStarfield::Initialize(const DecorationData& decorationData) {
    // Read before HideImmediately takes the alpha to 0; afterwards the fade would have a
    // transparent colour as its target.
    defaultColor = starField->Color();
    Object()->SetLocalScale(decorationData.Scale());
    HideImmediately();
}

void DecorationStarfield::AnimateIn(float delay) {
    const Tween fade =
        Tween::Property(this, starField, &Starfield::Color, &Starfield::SetColor, defaultColor, StarfieldFadeSeconds);
    NewSequence().Insert(delay, fade.Eased(Ease::InOutSine));
}

// Only the alpha changes, so the fade brings back the opacity without a shift in hue.
void DecorationStarfield::HideImmediately() { starField->SetColor(starField->Color().WithAlpha(0)); }

// The big spaceship

void DecorationSpaceshipBigPath::Declare(Fields& fields) {
    Decoration::Declare(fields);
    fields.Add("spaceshipBigController", spaceshipBigController);
}

void DecorationSpaceshipBigPath::Initialize(const DecorationData&) {
    spaceshipBigController->Initialize(/*keepPortalSource=*/false, /*keepPortalDestination=*/false);
    HideImmediately();
}

void DecorationSpaceshipBigPath::Execute() { spaceshipBigController->Execute(); }
void DecorationSpaceshipBigPath::AnimateIn(float) { spaceshipBigController->AnimateIn(); }
void DecorationSpaceshipBigPath::HideImmediately() { spaceshipBigController->HideImmediately(); }

const Template<SpaceshipBigUnit>& DecorationSpaceshipBigPath::SpaceshipBigPrefab() const {
    return spaceshipBigController->SpaceshipBigPrefab();
}
