#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

// Draws the elements of a list in random order, each once before any repeats. The source's last element always ends a
// cycle, so that two cycles never meet on the same element.
template <class T>
class RandomList {
public:
    // The source is not copied and must outlive this.
    explicit RandomList(const std::vector<T>& source) : source(&source), list(source) {}

    T GetAny() {
        if (list.empty()) Reset();
        Require(!list.empty(), "cannot draw from an empty list");

        const auto drawn = list.begin() + Random::Range(0, static_cast<int>(list.size()) - 1);
        T element = std::move(*drawn);
        list.erase(drawn);
        if (list.empty()) Reset();
        return element;
    }

    void Reset() { list = *source; }

    std::vector<T> GetSource() const { return *source; }
    std::vector<T> GetRemaining() const { return list; }
    void AddToRemaining(T option) { list.push_back(std::move(option)); }
    void RemoveFromRemaining(const T& option) {
        if (const auto found = std::find(list.begin(), list.end(), option); found != list.end()) list.erase(found);
    }

private:
    const std::vector<T>* source;
    std::vector<T> list;  // not yet drawn in this cycle
};
