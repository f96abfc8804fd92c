/*
 * Reads one timed status change from content and checks that its wait is longer than 0 seconds.
 */
#include "battle/planets/PlanetStatus.h"

#include "engine/content/Fields.h"

void PlanetStatusSettingsEntry::Declare(Fields& fields) {
    fields.Required("from", sourceStatus);
    fields.Required("to", targetStatus);
    fields.Required("after", durationBeforeStatusChange);
    fields.Check(
        "after", [this] { return durationBeforeStatusChange > 0; }, "must be above 0");
}
