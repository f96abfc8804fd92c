/*
 * Reads the execution flag and keeps one sequence per decoration, killing the old one before a new
 * one starts.
 */
#include "levels/decorations/Decoration.h"

#include "engine/content/Fields.h"

void Decoration::Declare(Fields& fields) { fields.Add("isExecutable", isExecutable); }

Tween Decoration::NewSequence() {
    sequence.Kill();
    return sequence = Tween::Sequence(this);
}
