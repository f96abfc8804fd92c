/*
 * Shows a planet's ships by scattering a pooled set over a sphere, handing them to a movement
 * helper and fading them in. Initialize must come first, as it fills the pool and sets up the
 * helper; Show then places and registers the ships, ExecuteGroup moves them, and Hide undoes Show.
 * registeredCount links these steps: it is both the number of ships registered and the next free
 * index.
 */
#include "flow/hologram/HologramSpaceshipGroup.h"

#include "battle/groups/Spaceship.h"
#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "flow/GameManager.h"
#include "flow/hologram/HologramLevelSettings.h"
#include "foundation/settings/SettingsConnector.h"

void HologramSpaceshipGroup::Declare(Fields& fields) {
    fields.Add("spaceshipPrefab", spaceshipPrefab);
    fields.Add("spaceshipFadeInDuration", spaceshipFadeInDuration);
    fields.Check(
        "spaceshipPrefab", [this] { return spaceshipPrefab->Object()->Get<MeshRenderer>(); }, "needs a MeshRenderer");
}

void HologramSpaceshipGroup::Initialize() {
    // Pool and helper get the same size, so the indices that Show gives out fit the helper: 0 to 5
    // for a size of 6.
    const int size = SettingsConnector::Instance()->HologramLevelSettings()->HologramSpaceshipGroupSize();
    spaceshipPoolController.SetPooledObject(spaceshipPrefab);
    spaceshipPoolController.SetMaxPoolSize(size);
    spaceshipPoolController.SetStartingAmount(size);
    spaceshipPoolController.Initialize(Object());
    movementHelper.Initialize(Object(), size, false);
}

void HologramSpaceshipGroup::Dispose() {
    // The ships have to be unregistered while the helper is still in use.
    Hide();
    movementHelper.Dispose();
}

void HologramSpaceshipGroup::Show(bool instantly, float planetScale) {
    // Hiding first lets a repeated Show restart the fade and register from index 0 again.
    Hide();

    // SetPosition takes world coordinates, so the radius is scaled too: 2 under a world root
    // scaled by 0.5 becomes 1.
    const float radius =
        LevelObstacleValues::GetPlanetRadiusScaled(planetScale) * GameManager::InstanceTransform()->WorldScale().x;
    for (const PooledObject* spaceship : spaceshipPoolController.ObjectsInPool()) {
        SceneObject* object = spaceship->Object();
        object->SetPosition(Object()->Position() + Random::OnUnitSphere() * radius);
        const Quat anyRotation = Random::Rotation();
        object->SetRotation(Math::Slerp(Object()->LocalRotation(), anyRotation, Random::Value()));
        movementHelper.RegisterSpaceshipTransform(object, registeredCount++);
    }
    spaceshipPoolController.ActivateAllInPool();

    if (instantly) {
        SetAlpha(1);
    } else {
        showSequence = Tween::FromTo(this, 0, 1, spaceshipFadeInDuration, [this](float alpha) { SetAlpha(alpha); });
    }
}

// Also works on a group that isn't shown, as the loop then has nothing to unregister. Indices are
// released from the last down, 5 to 0 for six ships.
void HologramSpaceshipGroup::Hide() {
    // The fade has to stop first, or its next step would raise the alpha again.
    showSequence.Kill();
    while (registeredCount > 0) movementHelper.UnregisterSpaceshipTransform(--registeredCount);
    SetAlpha(0);
    spaceshipPoolController.DeactivateAllActiveInPool();
}

void HologramSpaceshipGroup::ExecuteGroup() {
    movementHelper.ExecuteBoidCalculations();
    movementHelper.ExecuteBoidPositionUpdate();
}

void HologramSpaceshipGroup::SetAlpha(float alpha) {
    constexpr ShaderProperty AlphaChannelId{"Vector1_4B0E5492"};
    for (const PooledObject* spaceship : spaceshipPoolController.ObjectsInPool()) {
        spaceship->Object()->Get<MeshRenderer>()->MaterialInstance()->SetFloat(AlphaChannelId, alpha);
    }
}
