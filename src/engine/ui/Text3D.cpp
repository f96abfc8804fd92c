/*
 * Draws a TextBlock in the world, with `pointSize` turning font units into world units.
 */
#include "engine/ui/Text3D.h"

#include "engine/content/Fields.h"
#include "engine/ui/UIPainter.h"

void Text3D::Declare(Fields& fields) {
    Renderer::Declare(fields);
    DeclareText(fields);
    fields.Add("color", color);
    fields.Add("pointSize", pointSize);
}

void Text3D::Submit(DrawList& list) {
    UIPainter painter(list, Style(), Object()->Position());
    // The empty area sets no limit, so nothing wraps or shrinks.
    if (painter.Begin(Object()->LocalToWorld() * Math::Compose({}, {}, Vec3(pointSize)))) PaintText(painter, {}, color);
}
