#include "battle/info/PlanetInfoScalar.h"

#include "engine/content/Fields.h"

namespace {

void Multiply(SceneObject* object, float factor) { object->SetLocalScale(object->LocalScale() * factor); }

}  // namespace

void PlanetInfoScalar::Declare(Fields& fields) {
    fields.Add("root", root);
    fields.Add("zoomIcon", zoomIcon);
    fields.Add("outline", outline);
    fields.Add("labels", labels);
}

void PlanetInfoScalar::Initialize(float planetScale) {
    if (planetScale <= 1) {
        Multiply(outline, planetScale);
        return;
    }
    Multiply(root, planetScale);
    Multiply(zoomIcon, 1 / planetScale);
    for (SceneObject* label : labels) Multiply(label, 1 / planetScale);
}
