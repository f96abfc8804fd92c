/*
 * Refreshes the object's layout in LateUpdate, and paints its elements when asked to submit.
 */
#include "engine/ui/WorldCanvas.h"

#include "engine/ui/CanvasElement.h"
#include "engine/ui/RectLayout.h"

void WorldCanvas::LateUpdate() {
    if (auto* rect = Object()->Get<RectLayout>()) rect->Refresh();
}

void WorldCanvas::Submit(DrawList& list) { CanvasElement::PaintAll(Object(), list, Style()); }
