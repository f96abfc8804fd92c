/*
 * Scales the label in or out and keeps its number equal to the count of the group it follows.
 * Every change of group goes through `Follow`, which moves the subscription over and then
 * refreshes.
 */
#include "battle/info/PlanetInfoProgressTrackerColonizedLabel.h"

#include "battle/groups/SpaceshipGroupData.h"
#include "engine/content/Fields.h"

void PlanetInfoProgressTrackerColonizedLabel::Declare(Fields& fields) {
    PlanetInfoProgressTrackerLabel::Declare(fields);
    fields.Add("scaleDuration", scaleDuration);
    fields.Add("body", body);
}

void PlanetInfoProgressTrackerColonizedLabel::UpdateLabelVisuals(Color color, SpaceshipGroupData* groupData) {
    SetColor(color);
    Follow(groupData);
}

void PlanetInfoProgressTrackerColonizedLabel::Show(bool instantly) {
    Object()->SetActive(true);
    // Both ways of showing end at scale 1, so a pop-in still running is dropped first.
    scaleTween.Kill();
    if (instantly) {
        body->SetLocalScale(1);
    } else {
        scaleTween = Tween::Scale(this, body, Vec3(1), scaleDuration).Eased(Ease::OutBack);
    }
}

void PlanetInfoProgressTrackerColonizedLabel::Hide() {
    // A live tween would go on scaling the body after it is set to 0.
    scaleTween.Kill();
    body->SetLocalScale(0);
    Object()->SetActive(false);
}

void PlanetInfoProgressTrackerColonizedLabel::Follow(SpaceshipGroupData* groupData) {
    // Removing before adding leaves one subscription even when the same group is passed twice.
    if (currentGroupData) currentGroupData->OnCountChanged.RemoveAll(this);
    currentGroupData = groupData;
    if (groupData) groupData->OnCountChanged.Add(this, &PlanetInfoProgressTrackerColonizedLabel::RefreshCount);
    RefreshCount();
}

// A group's last raise can still arrive after the label has turned to another group, or to none.
void PlanetInfoProgressTrackerColonizedLabel::RefreshCount() {
    SetCountText(currentGroupData ? currentGroupData->Count() : 0);
}
