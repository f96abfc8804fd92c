#pragma once

#include "engine/render/ActiveList.h"
#include "engine/render/DrawList.h"

// Something drawn over the finished world, untouched by bloom and render scale, while it has joined (see ActiveList).
// Its positions are pixels from the screen's bottom left corner, and what it adds later lies on top.
class ScreenDrawer : public ActiveList<ScreenDrawer> {
public:
    // Higher lies on top; among equals, the one that joined later.
    virtual int ScreenOrder() const { return 0; }
    virtual void DrawOnScreen(DrawList& list) = 0;

protected:
    virtual ~ScreenDrawer() = default;
};
