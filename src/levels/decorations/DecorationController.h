#pragma once

#include <span>
#include <vector>

#include "engine/core/Ref.h"

class Decoration;
class DecorationData;

// Makes, reveals, moves and destroys the scenery of one level. The level's last entry appears first.
class DecorationController {
public:
    void Initialize(const std::vector<DecorationData>& decorationData);
    void AnimateIn();
    void Execute();
    void Dispose();

    std::span<const Ref<Decoration>> Decorations() const { return decorations; }

private:
    std::vector<Ref<Decoration>> decorations;  // in the order in which they appear
    std::vector<Ref<Decoration>> decorationsExecutable;
};
