/*
 * Turns a pivot with the satellite model beneath it, and reports the model's place after each
 * turn. AnimateIn runs one sequence that first grows and lifts the model, then slows the pivot and
 * tilts the model into its orbiting pose. Explode and HideImmediately end that sequence and put
 * the model back, unseen, at the centre.
 */
#include "battle/planets/PlanetSatelliteController.h"

#include "battle/planets/PlanetSatellite.h"
#include "engine/content/Fields.h"
#include "engine/core/Time.h"

namespace {

// The model's pose under the pivot, for a planet of scale 1.
constexpr Vec3 FlyingPosition{0, 0, 3};
constexpr Vec3 FlyingRotation{0, 90, 0};
constexpr Vec3 OrbitPosition{0, 2.5f, 4.1f};
constexpr Vec3 OrbitRotation{30, 180, 0};

// One and a quarter turns about the model's z axis.
constexpr Vec3 LaunchRoll{0, 0, 450};
constexpr float StepTime = 3;  // seconds of the climb, and again of settling into the orbit
constexpr float LaunchingSpeed = 120;
constexpr float OrbitingSpeed = 9;

}  // namespace

void PlanetSatelliteController::Declare(Fields& fields) { fields.Add("satellite", satellite); }

void PlanetSatelliteController::Initialize(float planetScale) {
    // Small planets use the distances of scale 1. At scale 2 the orbit lies at (0, 5, 8.2).
    positionScale = std::max(planetScale, 1.0f);
    HideImmediately();
}

void PlanetSatelliteController::Execute() {
    if (currentState == State::NoSatellite) return;

    // A full turn takes 3 seconds at launching speed and 40 at orbiting speed.
    Object()->Rotate({0, currentSpeed * Time::DeltaTime(), 0});
    OnSatelliteMoves(satellite->GetLocalPositionInLevelSpace());
}

void PlanetSatelliteController::AnimateIn() {
    currentState = State::SatelliteLaunching;
    currentSpeed = LaunchingSpeed;
    SceneObject* model = satellite->Object();
    model->SetLocalPose(FlyingPosition * positionScale, Math::Euler(FlyingRotation));
    model->SetLocalScale(0);
    satellite->ToggleRenderers(true);
    satellite->AnimateFlying();

    const auto setSpeed = [this](float speed) { currentSpeed = speed; };
    // An earlier sequence would otherwise go on moving the same model and changing the speed.
    sequence.Kill();
    sequence = Tween::Sequence(this)
                   .Append(Tween::Scale(this, model, Vec3(1), StepTime).Eased(Ease::OutQuad))
                   .Join(Tween::MoveLocal(this, model, OrbitPosition * positionScale, StepTime).Eased(Ease::OutQuad))
                   .Join(Tween::Spin(this, model, LaunchRoll, StepTime).Eased(Ease::OutSine))
                   .Call([this] { satellite->AnimateOrbiting(); })
                   .Append(Tween::FromTo(this, LaunchingSpeed, OrbitingSpeed, StepTime, setSpeed).Eased(Ease::OutQuad))
                   .Join(Tween::RotateLocal(this, model, OrbitRotation, StepTime).Eased(Ease::InOutBack))
                   .OnComplete([this] { currentState = State::SatelliteOrbiting; });
}

void PlanetSatelliteController::Explode() {
    currentState = State::SatelliteExploding;
    // The effect starts before the model is hidden, since hiding moves it to the pivot's centre.
    satellite->AnimateExplode();
    HideImmediately();
}

void PlanetSatelliteController::HideImmediately() {
    currentState = State::NoSatellite;
    // Killed before the pose is reset, or its tweens would move and scale the model again.
    sequence.Kill();
    satellite->StopAnimating();
    satellite->ToggleRenderers(false);
    satellite->Object()->SetLocalPose(Vec3(0), Quat());
    satellite->Object()->SetLocalScale(1);
}
