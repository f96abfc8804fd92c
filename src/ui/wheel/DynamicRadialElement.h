#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

enum class RadialMoveDirection {
    Forward,  // the angle falls, and the indices that arrive count up
    Backward,
};

// One of a wheel's few objects. Each time it comes onto the screen it takes the index that follows its visible
// neighbour's, so the wheel seems to hold an endless ring of indices from 1 up. They grow with the angle.
class DynamicRadialElement final : public Component {
public:
    static constexpr int MinIndex = 1;
    // Brings any number onto the ring of `count` indices.
    static int WrapIndex(int index, int count) { return ((index - MinIndex) % count + count) % count + MinIndex; }

    Event<int> OnIndexUpdated;

    void Initialize(int id, DynamicRadialElement* nextElementNeighbor, DynamicRadialElement* lastElementNeighbor,
                    int totalElementsSimulated);
    void UpdateRadialElement(RadialMoveDirection moveDirection, bool forceUpdate);
    void OverrideIndex(int targetIndex);
    void CheckIfOnScreen() { isOnScreen = IsCornerVisible(); }
    void SendIndexUpdatedEvent() const { OnIndexUpdated(index); }

    int Index() const { return index; }
    bool IsOnScreen() const { return isOnScreen; }  // as last tested
    DynamicRadialElement* NextNeighbor() const { return nextNeighbor; }
    DynamicRadialElement* LastNeighbor() const { return lastNeighbor; }

private:
    bool IsCornerVisible() const;

    int index = MinIndex;
    int totalElementsToSimulate = 1;
    bool isOnScreen = false;
    Ref<DynamicRadialElement> nextNeighbor;
    Ref<DynamicRadialElement> lastNeighbor;
};
