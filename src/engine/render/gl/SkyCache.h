#pragma once

#include <cstdint>
#include <optional>

#include "engine/render/DrawList.h"
#include "engine/render/PropertyBlock.h"
#include "engine/render/gl/RenderTarget.h"

// The picture of a sky that a frame draws first, kept for the next frames. While the view looks the same way and the
// sky is as it was, a copy of it costs a software renderer a small part of what shading every pixel of it again does.
class SkyCache {
public:
    // Stands for all that the sky's pixels depend on: the colour it is drawn over, the target's size, which way the
    // view looks and how it projects, and the sky's batch and instances. Where the camera stands does not count.
    static std::uint64_t KeyOf(const DrawList& list, const DrawList::Batch& sky, Color background, glm::ivec2 size);

    // Copies the kept picture into the bound target, when it was kept under that key.
    bool Restore(std::uint64_t wantedKey, glm::ivec2 size);
    // Keeps what the bound target holds, once the sky is drawn as it was the last time.
    void Keep(std::uint64_t newKey, glm::ivec2 size);
    // Lets the picture go, as a frame without a sky has no use for it.
    void Release();

private:
    std::optional<RenderTarget> picture;  // as large as the screen
    std::uint64_t key = 0;
    std::uint64_t lastKey = 0;  // of the sky drawn last
    bool isKept = false;
};
