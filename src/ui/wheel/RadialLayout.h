#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectLayout.h"
#include "foundation/settings/ImpactFeedback.h"
#include "ui/wheel/DynamicRadialElement.h"

class RadialLayoutInputHandler;

// Angles are degrees, counter-clockwise from +x. Scrolls advance by Time::FixedDeltaTime in each frame.
struct RadialLayoutSettings {
    void Declare(Fields& fields);

    Insets padding;  // the sums of opposite sides shift every element
    float elementDistanceFromCenter = 0;
    float minAngle = 0;
    float maxAngle = 360;
    Ref<SceneObject> focusPointRect;  // a child of the wheel
    Template<DynamicRadialElement> radialElementPrefab;

    float onScrollCompleteDistanceFromTarget = 0;
    float endScrollSpeedMultiplier = 1;  // from the velocity at the release to the distance coasted
    float endScrollDamping = 0;
    int endScrollDistanceToStartSlowDown = 0;
    int endScrollDuration = 0;  // despite its name, the speed after a release
    float focusOnElementSpeed = 0;
};

struct RadialLayoutInfo {
    const int TotalElements;
    const int TotalElementsToSimulate;
};

// A wheel of recycled elements, part of which lies off the screen. It turns with a drag, coasts, and always comes to
// rest with an element on its focus point. It knows indices and angles, and nothing of what they stand for.
class RadialLayout final : public Component {
public:
    using Elements = std::vector<Ref<DynamicRadialElement>>;

    Event<const Elements&> OnInitializedComplete;
    Event<int> OnScrollComplete;  // the index at the focus point, slightly before the wheel stands still

    // The shortest way round a ring of `count` indices; exactly half of it goes forward.
    static int CalculateTotalDistanceToScroll(int current, int target, int count);

    void Declare(Fields& fields) override;

    void Initialize(int maxElementsToSimulate);
    void Dispose();
    void ToggleInput(bool toggle);
    // Call it when the wheel has been moved as a whole.
    void UpdateElementsScreenState();

    void FocusOnElement(int elementIndex);
    // Relabels the elements where they are.
    void FocusOnElementInstantly(int targetElementIndex);
    // Turns the wheel there within the call.
    void FocusOnElementInstantlyNormally(int targetElementIndex);

    // A scroll has not reported yet. One that is cut short leaves this set.
    bool IsScrolling() const { return isScrolling; }

private:
    void SetUpRadialElements();
    void CalculateRadial();
    void UpdateAngleOnScroll(float change);
    void TurnBy(float angle);
    void OnDisabled() override { scrollLeft = 0; }  // its scroll stops

    void InputHandlerOnUpdateAngle(float change);
    void InputHandlerOnDragEnd(float velocity);
    void InputHandlerOnScrolled(float notches);

    void StartScroll(float distanceToMove, float speed);
    void StopScroll() {
        ++scrollNumber;
        scrollLeft = 0;
    }
    Routine ScrollToAngle(float distanceToMove, float speed);
    void ReportScrollComplete();
    float ScrollStep(float remaining, float speed) const;

    float DistanceBetweenElements() const;
    float RoundToElements(float angle) const;
    float OffsetFromSnap() const { return currentAngle - RoundToElements(currentAngle); }
    float CalculateTotalScrollDistanceToElement(int target) const;
    DynamicRadialElement* GetElementClosestToFocusPoint(bool checkOffscreenElements) const;

    void TriggerHapticFeedbackOnDrag();
    void TriggerHapticFeedbackForCurrentAngle();
    void Tick(DynamicRadialElement* element);

    int totalElementsToSpawn = 10;
    float currentAngle = 0;  // of the first element
    ZQ::Haptics::ImpactFeedback hapticFeedbackStrength = ZQ::Haptics::ImpactFeedback::Medium;
    RadialLayoutSettings radialLayoutSettings;
    Ref<RadialLayoutInputHandler> inputHandler;

    Elements radialElements;
    int totalElementsToSimulate = 0;
    Ref<DynamicRadialElement> lastHapticElement;
    int scrollNumber = 0;    // a scroll goes on while this is its own, also across its own report
    float scrollLeft = 0;    // degrees, signed, that the scroll under way has still to turn
    float wheelNotches = 0;  // of the mouse wheel, turned and not yet a whole element
    bool isScrolling = false;
};
