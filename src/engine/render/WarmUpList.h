#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"

class Material;
class Mesh;
class Texture;

// The assets that content has loaded in this run and that no warm-up has taken on yet.
struct WarmUpList {
    static WarmUpList& Current();

    std::vector<std::weak_ptr<const Texture>> textures;
    std::vector<Ref<Mesh>> meshes;
    std::vector<Ref<Material>> materials;
};
