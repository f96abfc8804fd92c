#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

class ParticleSystem;
class PathTween;

// The ships that fly past the title: a raid on the planet and a dogfight, by turns and for ever. The turns carry on
// from one visit of the title to the next. A ship stays where its path ends, so paths end out of sight.
class TitleScreenShipController final : public Component {
public:
    struct FlyBy {
        Ref<PathTween> path;
        Ref<SceneObject> ship;  // below the path's follower, so that it can roll
        Tween sequence;

        void Declare(Fields& fields);
    };

    void Declare(Fields& fields) override;
    void Initialize();
    void Animate();

private:
    Tween Raid();
    Tween Dogfight();

    // Sends the ship off at that roll, and returns the empty sequence of its further rolls.
    Tween Launch(FlyBy& flyBy, float rollDegrees);
    Tween RollBy(const FlyBy& flyBy, float degrees, float seconds, Ease ease);
    Tween RollTo(const FlyBy& flyBy, float degrees, float seconds, Ease ease);

    void BlueShipEnters();
    void BlueShipLeaves();
    void OrangeFirstShipPasses();
    void OrangeSecondShipPasses();
    void OrangeFirstShipExplodes();
    void GreenShipEnters();
    void GreenShipLeaves();

    FlyBy blueShipEnter, blueShipExit;
    FlyBy orangeFirstShip, orangeSecondShip;
    FlyBy greenShipEnter, greenShipExit;
    Ref<ParticleSystem> greenShipGuns;
    Template<ParticleSystem> orangeShipExplosionPrefab;
    Ref<ParticleSystem> planetExplosion;

    Ref<ParticleSystem> orangeShipExplosion;
    Tween allShipsSequence;
};
