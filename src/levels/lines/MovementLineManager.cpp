/*
 * Passes each request on to a free line from the pool, which then runs by itself. When the pool
 * yields none, the request is dropped and the caller is not told.
 */
#include "levels/lines/MovementLineManager.h"

#include "engine/content/Fields.h"
#include "levels/lines/MovementLine.h"

void MovementLineManager::Declare(Fields& fields) { fields.Required("linePoolController", linePoolController); }

void MovementLineManager::ShowLine(Color color, PlanetData* fromPlanet, PlanetData* toPlanet) {
    if (auto* line = linePoolController.GetAvailableFromPool<MovementLine>())
        line->ShowLine(color, fromPlanet, toPlanet);
}

void MovementLineManager::ShowLine(Color color, Vec3 fromPosition, PlanetData* toPlanet) {
    if (auto* line = linePoolController.GetAvailableFromPool<MovementLine>())
        line->ShowLine(color, fromPosition, toPlanet);
}
