#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"

class Line;

// Fills a planet's ring from the top down both sides, smoothly following the ownership, which rises in steps.
class PlanetInfoGraphColonizationHelper {
public:
    Event<> OnGraphColonizationComplete;

    void Initialize(Line* ring);
    void Execute();

    void SetColonizing(bool value) { isColonizing = value; }
    void SetColonizerColor(Color color) { colonizerColor = color; }
    void SetProgress(int progress) { targetColonizationProgress = progress; }
    void Restart();

private:
    Ref<Line> markerLineRenderer;
    Color colonizerColor;
    int targetColonizationProgress = 0;  // the planet's ownership
    float curColonizingColorPos = 0;     // the share of the ring that is filled on each side
    bool isColonizing = false;
};
