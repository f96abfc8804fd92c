#pragma once

// Low leaves out the bloom and the smoothing of edges.
enum class RenderQuality { Low, Good };

// How frames are drawn, for the rest of the run. It works without a graphics device.
class RenderSettings {
public:
    static RenderQuality Quality();  // Good to begin with
    static void SetQuality(RenderQuality quality);

    // The size at which the world is drawn, as a share of the screen's. The interface is always sharp.
    static float RenderScale();
    static void SetRenderScale(float scale);
};
