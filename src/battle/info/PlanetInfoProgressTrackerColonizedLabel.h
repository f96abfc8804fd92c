#pragma once

#include "battle/info/PlanetInfoProgressTrackerLabel.h"
#include "engine/tween/Tween.h"

class SpaceshipGroupData;

// The label at the top of a planet where nobody fights. It follows the count of the one group there.
class PlanetInfoProgressTrackerColonizedLabel final : public PlanetInfoProgressTrackerLabel {
public:
    void Declare(Fields& fields) override;

    void UpdateLabelVisuals(Color color, SpaceshipGroupData* groupData);
    // The label stays, and shows 0.
    void HandleOnColonizerLeftPlanet() { Follow(nullptr); }
    void Show(bool instantly);
    void Hide();

private:
    void Follow(SpaceshipGroupData* groupData);
    void RefreshCount();

    float scaleDuration = 0.25f;
    Ref<SceneObject> body;

    Tween scaleTween;
    Ref<SpaceshipGroupData> currentGroupData;
};
