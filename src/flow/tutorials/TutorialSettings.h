/*
 * Holds the hint templates and gesture thresholds that the tutorial steps read through
 * ITutorial::Settings. Callers get const access, and the templates are handed out by reference for
 * the steps to instantiate.
 */
#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/SceneObject.h"

class TutorialOnScreenText;
class TutorialUIGestureDrag;
class TutorialWorldSpaceObject;
class TutorialWorldSpacePopup;

// The tutorials' hints, and how much of each gesture they ask for.
class TutorialSettings final : public Asset {
public:
    void Declare(Fields& fields) override;

    const Template<TutorialWorldSpaceObject>& DragFX() const { return dragFX; }
    // Compared with the dragged total when the touch ends. At 0 the first touch that ends would
    // complete the step.
    float TargetDragDistance() const { return targetDragDistance; }
    const Template<TutorialWorldSpaceObject>& ScaleUpFX() const { return scaleUpFX; }
    const Template<TutorialWorldSpaceObject>& ScaleDownFX() const { return scaleDownFX; }
    const Template<TutorialUIGestureDrag>& DragGesture() const { return dragGesture; }
    // Has to be reached twice, first outwards and then inwards. At 0 a single pinch the right way
    // would complete each half.
    float TargetScaleAmount() const { return targetScaleAmount; }
    float MinCameraRotateAmount() const { return minCameraRotateAmount; }
    const Template<TutorialWorldSpaceObject>& SelectPlanetFX() const { return selectPlanetFX; }
    const Template<TutorialWorldSpacePopup>& WorldSpacePopup() const { return worldSpacePopup; }
    // The leading colons are needed because this getter has the same name as the class and hides
    // it inside this scope.
    const Template<::TutorialOnScreenText>& TutorialOnScreenText() const { return tutorialOnScreenText; }

private:
    Template<TutorialWorldSpaceObject> dragFX;
    float targetDragDistance = 0;  // world units
    Template<TutorialWorldSpaceObject> scaleUpFX;
    Template<TutorialWorldSpaceObject> scaleDownFX;
    Template<TutorialUIGestureDrag> dragGesture;
    float targetScaleAmount = 0;      // centimetres of pinch
    float minCameraRotateAmount = 0;  // degrees
    Template<TutorialWorldSpaceObject> selectPlanetFX;
    Template<TutorialWorldSpacePopup> worldSpacePopup;
    Template<::TutorialOnScreenText> tutorialOnScreenText;
};
