#pragma once

#include <memory>

#include "engine/render/ActiveList.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

// A component that cameras see while it is active and enabled. Its looks can differ from its shared material's in
// two ways: by values laid over it, or by a copy of its own. A subclass that overrides OnCreated, OnEnabled or
// OnDisabled calls this class's.
class Renderer : public Component, public ActiveList<Renderer> {
public:
    void Declare(Fields& fields) override;

    // Adds what it shows to the list. It is called for each camera that sees its layer, only in frames that are drawn,
    // so it must leave the game as it is.
    virtual void Submit(DrawList& list) = 0;

    const std::shared_ptr<Material>& SharedMaterial() const;
    // Also drops its own copy.
    void SetSharedMaterial(std::shared_ptr<Material> value);
    // Its own copy of the shared material, made at the first call and drawn with from then on.
    const std::shared_ptr<Material>& MaterialInstance();

    // Values laid over the material's. Change them in place, or copy and assign them.
    PropertyBlock& Properties() { return properties; }
    const PropertyBlock& Properties() const { return properties; }

    void SetSortingOrder(int value) { sortingOrder = value; }

protected:
    void OnCreated() override;
    void OnEnabled() override { Join(); }
    void OnDisabled() override { Leave(); }

    // The material to use while none is set. Without one, content must set it.
    virtual const char* DefaultMaterialPath() const { return nullptr; }
    DrawStyle Style() const;

private:
    mutable std::shared_ptr<Material> material;  // the default is filled in when first read
    std::shared_ptr<Material> instance;
    PropertyBlock properties;
    int sortingOrder = 0;
};
