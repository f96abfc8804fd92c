#include "engine/input/Pointer.h"

#include "engine/content/Fields.h"

// Adds the one setting that a trigger has in content.
void PointerTrigger::Declare(Fields& fields) { fields.Add("forwardsTaps", forwardsTaps); }
