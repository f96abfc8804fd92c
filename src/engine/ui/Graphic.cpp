/*
 * Binds the two fields that subclasses take over by calling Graphic::Declare.
 */
#include "engine/ui/Graphic.h"

#include "engine/content/Fields.h"

void Graphic::Declare(Fields& fields) {
    fields.Add("color", color);
    fields.Add("blocksInput", blocksInput);
}
