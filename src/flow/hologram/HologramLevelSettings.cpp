/*
 * Binds the level preview's settings to named content fields and checks the ship group's size.
 */
#include "flow/hologram/HologramLevelSettings.h"

#include "engine/content/Fields.h"
#include "flow/hologram/HologramPlanet.h"
#include "flow/hologram/HologramSpaceshipGroup.h"
#include "flow/hologram/HologramSpawnerPoint.h"
#include "flow/hologram/ScannerFXController.h"

void HologramLevelSettings::Declare(Fields& fields) {
    fields.Add("hologramTapFeedbackStrength", hologramTapFeedbackStrength);
    fields.Add("scannerFXController", scannerFXController);
    fields.Add("hologramPlanet", hologramPlanet);
    fields.Add("hologramSpaceshipGroupPrefab", hologramSpaceshipGroupPrefab);
    fields.Add("hologramSpaceshipGroupSize", hologramSpaceshipGroupSize);
    fields.Add("startLevelHint", startLevelHint);
    fields.Add("hologramSpawnerPoint", hologramSpawnerPoint);
    // Zero is accepted. HologramSpaceshipGroup passes this number to its pool, as maximum and
    // starting amount, and to its movement helper, where a negative count has no meaning.
    fields.Check(
        "hologramSpaceshipGroupSize", [this] { return hologramSpaceshipGroupSize >= 0; }, "must not be negative");
}
