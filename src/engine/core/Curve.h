#pragma once

#include <optional>
#include <vector>

struct Node;

// A function of one number through keys. Before its first key and after its last it keeps their values; without keys
// it is 0. In content:
//
//     size: 2                                # a constant
//     size: [0, 1, 0.5]                      # values spread evenly from 0 to 1, joined by straight lines
//     size: [[0, 0], [0.2, 1], [1, 0.5]]     # [time, value]
//     size: [[0, 0, 0], [1, 1, 0]]           # [time, value, slope]: the curve bends to pass the key at that slope
class Curve {
public:
    struct Key {
        float time;
        float value;
        std::optional<float> slope;
    };

    Curve() = default;
    explicit Curve(float constant) : keys{{0, constant}} {}
    explicit Curve(std::vector<Key> unsorted);

    static Curve FromNode(const Node& node);

    float Evaluate(float time) const;

private:
    std::vector<Key> keys;
};
