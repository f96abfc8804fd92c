#pragma once

#include "battle/movement/MovementHelper.h"
#include "engine/tween/Tween.h"
#include "foundation/pools/ObjectPoolController.h"

class Spaceship;

// The small fleet that circles an opponent's hologram planet. Its ships are its children, so it must sit at its
// planet's centre.
class HologramSpaceshipGroup final : public Component {
public:
    void Declare(Fields& fields) override;

    void Initialize();
    void Dispose();

    void Show(bool instantly, float planetScale);
    void Hide();
    void ExecuteGroup();

private:
    void SetAlpha(float alpha);

    Template<Spaceship> spaceshipPrefab;
    float spaceshipFadeInDuration = 1;

    ObjectPoolController spaceshipPoolController;
    VX::Spaceship::Movement::MovementHelper movementHelper;
    Tween showSequence;
    int registeredCount = 0;
};
