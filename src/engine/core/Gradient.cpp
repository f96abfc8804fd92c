/*
 * Reads gradients from content and samples them. FromNode gives each authored key to both the
 * colour and the alpha list, InsertKey keeps those sorted, and Evaluate samples them separately
 * and joins the results.
 */
#include "engine/core/Gradient.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"

namespace {

template <class Key>
void InsertKey(std::array<Key, Gradient::MaxKeys>& keys, size_t& count, Key key) {
    Require(count < keys.size(), "too many keys for a gradient");
    size_t place = count++;
    // Moves later keys up one place: adding 0.5 to 0 and 1 shifts 1 to index 2. The strict
    // comparison leaves equal times in order of adding.
    for (; place > 0 && keys[place - 1].time > key.time; place--) keys[place] = keys[place - 1];
    keys[place] = key;
}

template <class Key, class Value>
Value Sample(std::span<const Key> keys, float time, bool isFixed, Value fallback) {
    if (keys.empty()) return fallback;
    for (size_t i = 0; i < keys.size(); i++) {
        if (keys[i].time < time) continue;
        if (isFixed || i == 0) return keys[i].value;
        // Here the previous key lies before the time and this one at or after it, so their times
        // differ and the division is sound.
        return Math::Lerp(keys[i - 1].value, keys[i].value, Math::InverseLerp(keys[i - 1].time, keys[i].time, time));
    }
    return keys.back().value;
}

// Tells a colour written as numbers, [2, 1, 0], from a list of keys.
bool IsOneColor(const Node& node) {
    if (node.IsScalar()) return true;
    const bool beginsWithNumber = !node.items.empty() && node.items[0].text.find_first_of("0123456789.-") == 0;
    return node.IsList() && beginsWithNumber;
}

}  // namespace

Gradient Gradient::FromNode(const Node& node) {
    if (IsOneColor(node)) return Gradient(ReadValue<Color>(node));

    const Node* fixedKeys = node.IsMap() && node.items.size() == 1 ? node.Find("fixed") : nullptr;
    const std::vector<Node>& keys = (fixedKeys ? *fixedKeys : node).Elements();
    if (keys.empty() || keys.size() > MaxKeys) node.Reject(fmt::format("a gradient has 1 to {} keys", MaxKeys));

    Gradient gradient(fixedKeys ? Mode::Fixed : Mode::Blended);
    for (size_t i = 0; i < keys.size(); i++) {
        const bool isTimed = keys[i].IsList() && keys[i].items.size() == 2;
        // Four fixed keys get 0.25, 0.5, 0.75 and 1, so each fills an equal part up to its time;
        // three blended ones get 0, 0.5 and 1.
        const float evenTime = fixedKeys ? (i + 1.0f) / keys.size() : i / std::max(keys.size() - 1.0f, 1.0f);
        const float time = isTimed ? ReadValue<float>(keys[i].items[0]) : evenTime;
        const auto color = ReadValue<Color>(isTimed ? keys[i].items[1] : keys[i]);
        gradient.AddColor(time, color).AddAlpha(time, color.a);
    }
    return gradient;
}

Gradient& Gradient::AddColor(float time, Color color) {
    InsertKey(colorKeys, colorCount, {time, color});
    return *this;
}

Gradient& Gradient::AddAlpha(float time, float alpha) {
    InsertKey(alphaKeys, alphaCount, {time, alpha});
    return *this;
}

Color Gradient::Evaluate(float time) const {
    // The alpha list decides the opacity, replacing whatever the colour keys carry.
    return Sample(ColorKeys(), time, IsFixed(), Color::White).WithAlpha(Sample(AlphaKeys(), time, IsFixed(), 1.0f));
}
