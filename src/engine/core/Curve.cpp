/*
 * Builds curves from content and evaluates them. Evaluate relies on the keys being sorted by time,
 * which the constructor ensures.
 */
#include "engine/core/Curve.h"

#include <algorithm>

#include "engine/content/Fields.h"

// Stable, so two keys of the same time stay in authored order and make a jump, with the later one
// holding from that time on.
Curve::Curve(std::vector<Key> unsorted) : keys(std::move(unsorted)) { std::ranges::stable_sort(keys, {}, &Key::time); }

Curve Curve::FromNode(const Node& node) {
    if (node.IsScalar()) return Curve(ReadValue<float>(node));

    const std::vector<Node>& elements = node.Elements();
    if (elements.empty()) node.Reject("a curve needs a key");
    std::vector<Key> keys;
    for (const Node& element : elements) {
        if (element.IsScalar()) {
            // Three elements get the times 0, 0.5 and 1. The max avoids 0 / 0 for a single one.
            const float time = static_cast<float>(keys.size()) / std::max<size_t>(elements.size() - 1, 1);
            keys.push_back({time, ReadValue<float>(element)});
        } else {
            const auto numbers = ReadValue<std::vector<float>>(element);
            if (numbers.size() != 2 && numbers.size() != 3)
                element.Reject("expected [time, value] or [time, value, slope]");
            keys.push_back({numbers[0], numbers[1], numbers.size() == 3 ? std::optional(numbers[2]) : std::nullopt});
        }
    }
    return Curve(std::move(keys));
}

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (!(time > keys.front().time)) return keys.front().value;  // also for NaN
    if (time >= keys.back().time) return keys.back().value;

    // The checks above leave a time inside the keys, so `next` has a key before it and is not the
    // end, and span is above 0.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    const Key& from = next[-1];
    const Key& to = *next;
    const float span = to.time - from.time;
    const float rise = to.value - from.value;
    const float t = (time - from.time) / span;

    // A cubic Hermite segment, written as the straight line and what the two slopes add to it.
    const float bendIn = from.slope ? *from.slope * span - rise : 0;
    const float bendOut = to.slope ? *to.slope * span - rise : 0;
    // With values 0 to 1 over a span of 1 and both slopes 0, t = 0.25 gives 0.25 + 0.1875 * (-0.75
    // + 0.25) = 0.15625.
    return from.value + rise * t + t * (1 - t) * (bendIn * (1 - t) - bendOut * t);
}
