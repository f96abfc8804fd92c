/*
 * Declares the hint templates and gesture thresholds of the tutorial settings by name, so that
 * they can be filled from the asset's content.
 */
#include "flow/tutorials/TutorialSettings.h"

#include "engine/content/Fields.h"
#include "ui/hints/TutorialUIGesture.h"

void TutorialSettings::Declare(Fields& fields) {
    // The strings match the member names, and a new setting needs a line here besides its member
    // and getter.
    fields.Add("dragFX", dragFX);
    fields.Add("targetDragDistance", targetDragDistance);
    fields.Add("scaleUpFX", scaleUpFX);
    fields.Add("scaleDownFX", scaleDownFX);
    fields.Add("dragGesture", dragGesture);
    fields.Add("targetScaleAmount", targetScaleAmount);
    fields.Add("minCameraRotateAmount", minCameraRotateAmount);
    fields.Add("selectPlanetFX", selectPlanetFX);
    fields.Add("worldSpacePopup", worldSpacePopup);
    fields.Add("tutorialOnScreenText", tutorialOnScreenText);
}
