/*
 * Turns a wheel of a few spawned objects that show a longer ring of indices. Drags, wheel notches
 * and focus requests all end in TurnBy, which moves the angle in steps small enough for arriving
 * elements to number themselves from their neighbours. Longer moves run as a routine, one step a
 * frame, which gives up once scrollNumber is no longer its own. A falling angle counts the indices
 * up, so distances in elements change sign when they become degrees.
 */
#include "ui/wheel/RadialLayout.h"

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "framework/haptics/HapticManager.h"
#include "ui/wheel/RadialLayoutInputHandler.h"

namespace {

constexpr float LastStepDistance = 0.1f;  // degrees that a scroll covers in one go
// Used on two scales: against OffsetFromSnap during a drag, and against the distance between unit
// vectors during a scroll, where 0.1 is about 5.7 degrees.
constexpr float HapticTolerance = 0.1f;

}  // namespace

void RadialLayoutSettings::Declare(Fields& fields) {
    fields.Add("padding", padding);
    fields.Required("elementDistanceFromCenter", elementDistanceFromCenter);
    fields.Add("minAngle", minAngle);
    fields.Add("maxAngle", maxAngle);
    fields.Add("focusPointRect", focusPointRect);
    fields.Add("radialElementPrefab", radialElementPrefab);
    fields.Add("onScrollCompleteDistanceFromTarget", onScrollCompleteDistanceFromTarget);
    fields.Add("endScrollSpeedMultiplier", endScrollSpeedMultiplier);
    fields.Add("endScrollDamping", endScrollDamping);
    fields.Add("endScrollDistanceToStartSlowDown", endScrollDistanceToStartSlowDown);
    fields.Add("endScrollDuration", endScrollDuration);
    fields.Add("focusOnElementSpeed", focusOnElementSpeed);

    // The span must be above 0 because it gives the spacing of the elements; with a spacing of 0,
    // TurnBy would step by nothing and never end.
    fields.Check(
        "maxAngle", [this] { return 0 <= minAngle && minAngle < maxAngle && maxAngle <= 360; },
        "must be above minAngle, and both from 0 to 360");
    fields.Check(
        "focusOnElementSpeed",
        [this] { return focusOnElementSpeed > 0 && endScrollDuration > 0 && endScrollDamping > 0; },
        "must be above 0, like endScrollDuration and endScrollDamping, or a scroll never ends");
    // DynamicRadialElement reads the layout's corners without a null test.
    fields.Check(
        "radialElementPrefab", [this] { return radialElementPrefab->Object()->Get<RectLayout>(); },
        "needs a RectLayout");
}

// Expects both indices on the ring, since it corrects by one turn at most. With 10 indices, 9 to 2
// gives 3 instead of -7, 2 to 9 gives -3, and half a ring gives 5 from either side.
int RadialLayout::CalculateTotalDistanceToScroll(int current, int target, int count) {
    const int half = count / 2;
    const int difference = target - current;
    if (difference > half) return difference - count;
    return difference < 0 && -difference >= half ? difference + count : difference;
}

void RadialLayout::Declare(Fields& fields) {
    fields.Add("totalElementsToSpawn", totalElementsToSpawn);
    fields.Add("currentAngle", currentAngle);
    fields.Add("hapticFeedbackStrength", hapticFeedbackStrength);
    fields.Required("radialLayoutSettings", radialLayoutSettings);
    fields.Add("inputHandler", inputHandler);
    // The count divides the angle span and wraps the neighbours, and at least one element is
    // needed for the search around the focus point to find something.
    fields.Check(
        "totalElementsToSpawn", [this] { return totalElementsToSpawn > 0; }, "must be above 0");
}

void RadialLayout::Initialize(int maxElementsToSimulate) {
    totalElementsToSimulate = maxElementsToSimulate;
    SetUpRadialElements();
    // Counts the element already in focus as ticked, so the wheel doesn't tick for it at the first
    // touch.
    lastHapticElement = GetElementClosestToFocusPoint(true);

    inputHandler->Initialize();
    inputHandler->UpdateAngle.Add(this, &RadialLayout::InputHandlerOnUpdateAngle);
    inputHandler->OnDragEnd.Add(this, &RadialLayout::InputHandlerOnDragEnd);
    inputHandler->OnScrolled.Add(this, &RadialLayout::InputHandlerOnScrolled);
    OnInitializedComplete(radialElements);
}

void RadialLayout::Dispose() {
    StopScroll();
    inputHandler->UpdateAngle.RemoveAll(this);
    inputHandler->OnDragEnd.RemoveAll(this);
    inputHandler->OnScrolled.RemoveAll(this);
}

void RadialLayout::ToggleInput(bool toggle) { inputHandler->ToggleInput(toggle); }

void RadialLayout::UpdateElementsScreenState() {
    // Refreshes the flags without handing out indices. An element found visible here therefore
    // keeps its index at the next turn, as it no longer counts as arriving.
    for (DynamicRadialElement* element : radialElements) element->CheckIfOnScreen();
}

void RadialLayout::SetUpRadialElements() {
    const int count = totalElementsToSpawn;
    for (int i = 0; i < count; ++i)
        radialElements.emplace_back(radialLayoutSettings.radialElementPrefab.Instantiate(Object()));
    // Positions come before Initialize, which tests at once whether the element is on screen. All
    // elements must exist by then too, as the neighbours close into a ring: of 5, the first has
    // the second as next and the fifth as last.
    CalculateRadial();
    for (int i = 0; i < count; ++i) {
        radialElements[i]->Initialize(i + 1, radialElements[(i + 1) % count], radialElements[(i + count - 1) % count],
                                      totalElementsToSimulate);
    }
}

void RadialLayout::CalculateRadial() {
    float angle = currentAngle;
    for (const DynamicRadialElement* element : radialElements) {
        const Vec2 direction(std::cos(Math::Radians(angle)), std::sin(Math::Radians(angle)));
        const Vec2 position =
            direction * radialLayoutSettings.elementDistanceFromCenter + radialLayoutSettings.padding.Total();
        element->Object()->SetLocalPosition({position, 0});
        angle += DistanceBetweenElements();
    }
}

void RadialLayout::UpdateAngleOnScroll(float change) {
    currentAngle += change;
    // Steps back by the whole span: from 0 to 360, an angle of 362 becomes 2.
    if (currentAngle >= radialLayoutSettings.maxAngle) {
        currentAngle += radialLayoutSettings.minAngle - radialLayoutSettings.maxAngle;
    } else if (currentAngle <= radialLayoutSettings.minAngle) {
        currentAngle = radialLayoutSettings.maxAngle - std::abs(currentAngle);
    }

    // The elements must be moved before they test their visibility, or arrivals would be noticed
    // one step late.
    CalculateRadial();
    const auto direction = change < 0 ? RadialMoveDirection::Forward : RadialMoveDirection::Backward;
    for (DynamicRadialElement* element : radialElements) element->UpdateRadialElement(direction, false);
}

// Dragging

void RadialLayout::InputHandlerOnUpdateAngle(float change) {
    // The finger takes over from a scroll still under way.
    StopScroll();
    TriggerHapticFeedbackOnDrag();
    TurnBy(change);
}

void RadialLayout::InputHandlerOnDragEnd(float velocity) {
    // Rounds the coast to whole elements: at 36 degrees apart, 50 becomes 36. Taking off the
    // offset then lets the wheel stop on an element.
    const float coast = RoundToElements(radialLayoutSettings.endScrollSpeedMultiplier * velocity);
    // Despite its name, endScrollDuration is passed as the speed in degrees per second, so a
    // larger value ends the scroll sooner.
    StartScroll(coast - OffsetFromSnap(), static_cast<float>(radialLayoutSettings.endScrollDuration));
}

// Each notch of the mouse wheel turns on by one element from where a scroll under way would come to rest, as a short
// drag does; towards the player is the way of a drag upwards. A touchpad's fractions of a notch add up.
void RadialLayout::InputHandlerOnScrolled(float notches) {
    wheelNotches += notches;
    const float elements = std::trunc(wheelNotches);
    if (elements == 0) return;
    // Keeps the fraction and its sign: three moves of 0.4 make 1.2, which turns one element and
    // leaves 0.2.
    wheelNotches -= elements;
    // Counts from the resting place, so quick notches add up. At 40 degrees with 32 left and
    // elements 36 apart, the rest is 72; one notch more makes it 108, a scroll of 68.
    const float rest = RoundToElements(currentAngle + scrollLeft) + elements * DistanceBetweenElements();
    StartScroll(rest - currentAngle, radialLayoutSettings.focusOnElementSpeed);
}

// An element takes its index from a visible neighbour, so no two may arrive in one step.
void RadialLayout::TurnBy(float angle) {
    while (angle != 0) {
        // At 36 degrees apart, a turn of 80 goes as 36, 36 and 8. The last step equals what is
        // left, so the subtraction gives exactly 0 and the loop ends.
        const float step = Math::Clamp(angle, -DistanceBetweenElements(), DistanceBetweenElements());
        UpdateAngleOnScroll(step);
        angle -= step;
    }
}

// Focusing

void RadialLayout::FocusOnElement(int elementIndex) {
    StartScroll(CalculateTotalScrollDistanceToElement(elementIndex), radialLayoutSettings.focusOnElementSpeed);
}

void RadialLayout::FocusOnElementInstantly(int targetElementIndex) {
    StopScroll();
    // Renumbers the elements where they stand instead of turning the wheel, so the angle stays as
    // it is and OnScrollComplete isn't sent.
    DynamicRadialElement* focused = GetElementClosestToFocusPoint(true);

    const int ahead = totalElementsToSpawn / 2;
    DynamicRadialElement* element = focused;
    for (int place = 0; place < totalElementsToSpawn; ++place, element = element->NextNeighbor()) {
        // Numbers the first half upwards from the target and the rest downwards. With 5 elements
        // and target 1 of 10, the places in order get 1, 2, 3, 9 and 10.
        const int offset = place <= ahead ? place : place - totalElementsToSpawn;
        element->OverrideIndex(DynamicRadialElement::WrapIndex(targetElementIndex + offset, totalElementsToSimulate));
    }
    lastHapticElement = focused;
    isScrolling = false;
}

void RadialLayout::FocusOnElementInstantlyNormally(int targetElementIndex) {
    StopScroll();
    // Makes the whole turn within this call, without ticks or OnScrollComplete; elements take
    // their indices as they would in a scroll.
    TurnBy(CalculateTotalScrollDistanceToElement(targetElementIndex));
    lastHapticElement = GetElementClosestToFocusPoint(false);
    isScrolling = false;
}

void RadialLayout::StartScroll(float distanceToMove, float speed) {
    StopScroll();
    if (std::abs(distanceToMove) > 0) {
        StartRoutine(ScrollToAngle(distanceToMove, speed));
    } else {
        // With nothing to move, the routine would end without a report, so listeners are told
        // here.
        ReportScrollComplete();
    }
}

Routine RadialLayout::ScrollToAngle(float distanceToMove, float speed) {
    const int ownNumber = scrollNumber;
    isScrolling = true;
    bool hasReported = false;
    // The number is tested here as well as after the wait, because a listener of OnScrollComplete
    // may itself start another scroll.
    for (float remaining = std::abs(distanceToMove); remaining > 0 && scrollNumber == ownNumber;) {
        const float step = ScrollStep(remaining, speed);
        TurnBy(step * Math::Sign(distanceToMove));
        // Kept up to date before the wait, so a wheel notch arriving between frames knows where
        // this scroll would rest.
        scrollLeft = (remaining - step) * Math::Sign(distanceToMove);
        TriggerHapticFeedbackForCurrentAngle();
        co_await Wait::EndOfFrame();
        if (scrollNumber != ownNumber) break;

        remaining -= step;
        // Reports once, slightly before the end if the tolerance allows it; the loop still turns
        // the remaining degrees so that the wheel stops exactly on its target.
        if (remaining <= radialLayoutSettings.onScrollCompleteDistanceFromTarget && !std::exchange(hasReported, true))
            ReportScrollComplete();
    }
}

float RadialLayout::ScrollStep(float remaining, float speed) const {
    // Each slowed step takes a share of what is left and would only creep towards the target, so
    // the last bit is covered at once.
    if (remaining <= LastStepDistance) return remaining;
    const bool isSlowingDown = remaining <= static_cast<float>(radialLayoutSettings.endScrollDistanceToStartSlowDown);
    return Time::FixedDeltaTime * (isSlowingDown ? remaining * radialLayoutSettings.endScrollDamping : speed);
}

void RadialLayout::ReportScrollComplete() {
    isScrolling = false;
    const DynamicRadialElement* visible = GetElementClosestToFocusPoint(false);
    // Falls back to the nearest element off screen, so an index is reported even when none is
    // visible.
    OnScrollComplete((visible ? visible : GetElementClosestToFocusPoint(true))->Index());
}

// Geometry

float RadialLayout::DistanceBetweenElements() const {
    // Divides by the spawned objects, not the simulated indices: 10 objects from 0 to 360 stand 36
    // degrees apart.
    return (radialLayoutSettings.maxAngle - radialLayoutSettings.minAngle) / static_cast<float>(totalElementsToSpawn);
}

// Halves go away from zero.
float RadialLayout::RoundToElements(float angle) const {
    return DistanceBetweenElements() * std::round(angle / DistanceBetweenElements());
}

float RadialLayout::CalculateTotalScrollDistanceToElement(int target) const {
    const int steps =
        CalculateTotalDistanceToScroll(GetElementClosestToFocusPoint(true)->Index(), target, totalElementsToSimulate);
    // Three indices up at 36 degrees apart means -108 degrees, less the present offset.
    return -DistanceBetweenElements() * static_cast<float>(steps) - OffsetFromSnap();
}

// Returns null if just visible elements are asked for and none was on screen when last tested. Of
// two equally near, the earlier one wins.
DynamicRadialElement* RadialLayout::GetElementClosestToFocusPoint(bool checkOffscreenElements) const {
    DynamicRadialElement* closest = nullptr;
    float closestDistance = Math::Infinity;
    for (DynamicRadialElement* element : radialElements) {
        const float distance =
            glm::distance(element->Object()->LocalPosition(), radialLayoutSettings.focusPointRect->LocalPosition());
        if (distance >= closestDistance || !(checkOffscreenElements || element->IsOnScreen())) continue;
        closest = element;
        closestDistance = distance;
    }
    return closest;
}

// Haptic ticks

void RadialLayout::TriggerHapticFeedbackOnDrag() {
    if (OffsetFromSnap() < HapticTolerance) Tick(GetElementClosestToFocusPoint(false));
}

void RadialLayout::TriggerHapticFeedbackForCurrentAngle() {
    DynamicRadialElement* element = GetElementClosestToFocusPoint(false);
    if (!element) return;

    // Compares directions alone, so it doesn't matter if the focus point and the elements lie at
    // different distances from the centre.
    const Vec3 toFocus = Math::Normalized(radialLayoutSettings.focusPointRect->LocalPosition());
    if (glm::distance(Math::Normalized(element->Object()->LocalPosition()), toFocus) < HapticTolerance) Tick(element);
}

void RadialLayout::Tick(DynamicRadialElement* element) {
    // Without this test a slow scroll would tick at each frame it spends near the same element.
    if (!element || (lastHapticElement && element->Index() == lastHapticElement->Index())) return;
    ZQ::Haptics::HapticManager::Impact(hapticFeedbackStrength);
    lastHapticElement = element;
}
