/*
 * Makes the offscreen context before the graphics device that needs it; destruction runs in
 * reverse, so the device goes while its context still exists.
 */
#pragma once

#include <memory>
#include <optional>

#include "engine/render/Graphics.h"
#include "engine/render/OffscreenContext.h"
#include "support/EngineTest.h"

// Runs the bare engine with a graphics device.
class PictureTest : public EngineTest {
protected:
    void SetUp() override {
        context = OffscreenContext::Create();
        ASSERT_TRUE(context);
        graphics.emplace();
    }

    std::unique_ptr<OffscreenContext> context;
    std::optional<Graphics> graphics;
};
