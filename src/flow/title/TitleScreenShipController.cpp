/*
 * Plays two scenes of passing ships in turn without end: Animate starts one timeline, and its
 * completion calls Animate again. The timeline launches ships at fixed times, and a launched ship
 * then follows its path and rolls in a sequence of its own. Initialize has to run before Animate,
 * since it hides the ships and creates the explosion that the dogfight needs.
 */
#include "flow/title/TitleScreenShipController.h"

#include "engine/content/Fields.h"
#include "engine/core/PerRun.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/tween/PathTween.h"

namespace {

// Lives outside the controller, so a new one goes on with the turn that is due. The raid plays
// while it is false.
PerRun<bool> isDogfightNext;

}  // namespace

void TitleScreenShipController::FlyBy::Declare(Fields& fields) {
    fields.Add("path", path);
    fields.Add("ship", ship);
}

void TitleScreenShipController::Declare(Fields& fields) {
    fields.Required("blueShipEnter", blueShipEnter);
    fields.Required("blueShipExit", blueShipExit);
    fields.Required("orangeFirstShip", orangeFirstShip);
    fields.Required("orangeSecondShip", orangeSecondShip);
    fields.Required("greenShipEnter", greenShipEnter);
    fields.Required("greenShipExit", greenShipExit);
    fields.Add("greenShipGuns", greenShipGuns);
    fields.Add("orangeShipExplosionPrefab", orangeShipExplosionPrefab);
    fields.Add("planetExplosion", planetExplosion);
}

void TitleScreenShipController::Initialize() {
    for (const FlyBy* flyBy :
         {&blueShipEnter, &blueShipExit, &orangeFirstShip, &orangeSecondShip, &greenShipEnter, &greenShipExit}) {
        flyBy->ship->SetActive(false);
    }
    orangeShipExplosion = orangeShipExplosionPrefab.Instantiate(Object());
}

void TitleScreenShipController::Animate() {
    // Ends a turn that is still running, so that a second call does not leave two timelines
    // launching the same ships.
    allShipsSequence.Kill();
    // The flag flips when a turn starts and not when it ends. If the title is left during a raid,
    // the next visit therefore opens with the dogfight.
    allShipsSequence = (*isDogfightNext ? Dogfight() : Raid()).OnComplete([this] { Animate(); });
    *isDogfightNext = !*isDogfightNext;
}

// The rolls run outside this timeline. The blue ship's last one ends 1 + 3 = 4 seconds after its
// launch, and the closing wait has to leave room for it.
Tween TitleScreenShipController::Raid() {
    return Tween::Sequence(this)
        .CallAt(0.8f, [this] { BlueShipEnters(); })
        .CallAt(2.8f, [this] { OrangeSecondShipPasses(); })
        .CallAt(4.2f, [this] { OrangeFirstShipPasses(); })
        .CallAt(10.2f, [this] { BlueShipLeaves(); })
        .Wait(10);
}

// The times depend on each other. The orange ship starts at 0.8 and explodes at 5.0, 4.2 seconds
// into a roll sequence of 5.3. The guns open at 1.4 + 0.8 = 2.2 and cease at 5.3, just after the
// explosion.
Tween TitleScreenShipController::Dogfight() {
    return Tween::Sequence(this)
        .CallAt(0.8f, [this] { OrangeFirstShipPasses(); })
        .CallAt(1.4f, [this] { GreenShipEnters(); })
        .CallAt(5.0f, [this] { OrangeFirstShipExplodes(); })
        .CallAt(5.3f, [this] { greenShipGuns->StopEmitting(); })
        .CallAt(6.8f, [this] { GreenShipLeaves(); })
        .Wait(10);
}

Tween TitleScreenShipController::Launch(FlyBy& flyBy, float rollDegrees) {
    // Stops rolls left over from the last flight, which would otherwise turn the ship along with
    // the new ones.
    flyBy.sequence.Kill();
    flyBy.ship->SetActive(false);  // so that its trail does not span the jump
    flyBy.path->Restart();
    flyBy.ship->SetActive(true);
    flyBy.ship->SetLocalEulerAngles({0, 0, rollDegrees});
    // Callers append to the returned tween, while the stored one lets the next launch kill those
    // same rolls.
    return flyBy.sequence = Tween::Sequence(this);
}

// Turns by an amount relative to the present roll: from -60, a turn of 180 ends at 120, and 360 is
// one full roll.
Tween TitleScreenShipController::RollBy(const FlyBy& flyBy, float degrees, float seconds, Ease ease) {
    return Tween::Spin(this, flyBy.ship, {0, 0, degrees}, seconds).Eased(ease);
}

// Turns to a fixed local angle, whatever the roll is now.
Tween TitleScreenShipController::RollTo(const FlyBy& flyBy, float degrees, float seconds, Ease ease) {
    return Tween::RotateLocal(this, flyBy.ship, Vec3(0, 0, degrees), seconds).Eased(ease);
}

void TitleScreenShipController::BlueShipEnters() {
    Launch(blueShipEnter, -60).Wait(0.6f).Append(RollBy(blueShipEnter, 180, 3.2f, Ease::InOutSine));
}

void TitleScreenShipController::BlueShipLeaves() {
    planetExplosion->Play();
    Launch(blueShipExit, 0).Wait(1).Append(RollBy(blueShipExit, 360, 3, Ease::InOutQuad));
}

void TitleScreenShipController::OrangeFirstShipPasses() {
    Launch(orangeFirstShip, 40)
        .Wait(0.3f)
        .Append(RollTo(orangeFirstShip, 0, 1, Ease::OutSine))
        .Wait(2)
        .Append(RollTo(orangeFirstShip, 40, 2, Ease::InOutSine));
}

void TitleScreenShipController::OrangeSecondShipPasses() {
    Launch(orangeSecondShip, -20)
        .Append(RollTo(orangeSecondShip, 0, 1, Ease::InOutSine))
        .Wait(1)
        .Append(RollTo(orangeSecondShip, 50, 3, Ease::InOutSine));
}

void TitleScreenShipController::OrangeFirstShipExplodes() {
    // Hidden and not destroyed, because the next raid launches the same ship again. The explosion
    // is a separate object, so it stays visible.
    orangeFirstShip.ship->SetActive(false);
    orangeShipExplosion->Object()->SetPosition(orangeFirstShip.ship->Position());
    orangeShipExplosion->Play();
}

void TitleScreenShipController::GreenShipEnters() {
    Launch(greenShipEnter, -60)
        .Wait(0.6f)
        .Append(RollBy(greenShipEnter, 90, 3.2f, Ease::InOutSine))
        .CallAt(0.8f, [this] { greenShipGuns->Play(); });
}

void TitleScreenShipController::GreenShipLeaves() {
    Launch(greenShipExit, 0).Wait(1).Append(RollBy(greenShipExit, -100, 3, Ease::InOutQuad));
}
