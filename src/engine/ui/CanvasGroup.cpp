/*
 * Binds the group's three settings to content fields of the same names.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/content/Fields.h"

void CanvasGroup::Declare(Fields& fields) {
    fields.Add("alpha", alpha);
    fields.Add("interactable", interactable);
    fields.Add("takesInput", takesInput);
}
