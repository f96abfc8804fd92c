/*
 * Offers the mesh as a content field and submits it with the object's pose, or nothing while
 * unset.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/content/Fields.h"
#include "engine/render/Mesh.h"

void MeshRenderer::Declare(Fields& fields) {
    Renderer::Declare(fields);
    fields.Add("mesh", mesh);
}

void MeshRenderer::Submit(DrawList& list) {
    if (mesh) list.AddMesh(Style(), *mesh, Object()->LocalToWorld());
}
