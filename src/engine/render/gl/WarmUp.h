#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"

class Painter;

// Works through the WarmUpList a few milliseconds at a time. Textures are decoded on other threads; meshes are read
// and shaders compiled between frames. A driver finishes a shader only when it first draws with it, so each material
// draws a speck, also with each of its shader's numeric options switched the other way.
class WarmUp {
public:
    explicit WarmUp(Painter& painter);

    // Draws into the bound target, which is yet to be cleared.
    void Continue();
    bool IsDone() const;

private:
    struct Decoding {
        std::shared_ptr<const Texture> texture;
        std::future<void> done;  // waits for the thread, so it goes before the texture does
    };

    bool Step();
    void StartDecoding();
    bool UploadDecoded();
    void ListVariants(const Material& material);
    void DrawSpeck(const Material& material);

    Painter& painter;
    std::shared_ptr<Mesh> speck;
    DrawList list;
    std::vector<Decoding> decodings;
    std::shared_ptr<const Texture> uploading;  // a cube map whose faces are going over one by one
    std::vector<std::shared_ptr<Material>> variants;
    std::unordered_set<std::uint64_t> listedVariants;
    bool isFirstFrame = true;  // the first frame has enough to do
};
