#pragma once

#include <utility>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"

// Graphics that fade together, between nothing and the alpha that each was authored with.
class AuthoredAlphas {
public:
    template <class T>
    void Record(const std::vector<Ref<T>>& graphics) {
        entries.clear();
        for (T* graphic : graphics) entries.emplace_back(graphic, graphic->Alpha());
    }

    bool IsEmpty() const { return entries.empty(); }
    void Set(bool visible) const;
    // A sequence, which is empty when there are no graphics.
    Tween Fade(const Tracked* owner, bool visible, float seconds) const;

private:
    std::vector<std::pair<Ref<Graphic>, float>> entries;
};
