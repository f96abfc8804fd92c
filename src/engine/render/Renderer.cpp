#include "engine/render/Renderer.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"

void Renderer::Declare(Fields& fields) {
    if (DefaultMaterialPath()) {
        fields.Optional("material", material);
    } else {
        fields.Add("material", material);
    }
    fields.Add("sortingOrder", sortingOrder);
}

// The default material is loaded with the renderer, not at its first drawing, so that a warm-up meets it before a
// pooled renderer first shows.
void Renderer::OnCreated() { SharedMaterial(); }

const std::shared_ptr<Material>& Renderer::SharedMaterial() const {
    if (!material && DefaultMaterialPath()) material = Content::Load<Material>(DefaultMaterialPath());
    return material;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> value) {
    material = std::move(value);
    instance.reset();
}

const std::shared_ptr<Material>& Renderer::MaterialInstance() {
    if (!instance) {
        Require(SharedMaterial() != nullptr, "A renderer without a material has none to copy");
        instance = material->Clone();
    }
    return instance;
}

DrawStyle Renderer::Style() const {
    return {(instance ? instance : SharedMaterial()).get(), &properties, nullptr, sortingOrder};
}
