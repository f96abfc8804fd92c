#pragma once

// The engine's clocks, in seconds. They stand still within a frame.
class Time {
public:
    static constexpr float FixedDeltaTime = 0.02f;
    static constexpr float MaxDeltaTime = 1.0f / 3;  // a longer frame counts as this long

    static float DeltaTime() { return clock.delta; }
    static float SmoothDeltaTime() { return clock.smoothUnscaledDelta * clock.frameScale; }
    static float UnscaledDeltaTime() { return clock.unscaledDelta; }

    // Since the engine started.
    static float Now() { return static_cast<float>(clock.now); }
    static float UnscaledNow() { return static_cast<float>(clock.unscaledNow); }
    static double PreciseNow() { return clock.now; }
    static double PreciseUnscaledNow() { return clock.unscaledNow; }
    // The frames' full lengths added up, without the cap: wall time in the real game, and repeatable in tests.
    static double RealTime() { return clock.real; }
    static int FrameCount() { return clock.frame; }

    // Takes effect from the next frame, and survives scene changes.
    static float Scale() { return clock.scale; }
    static void SetScale(float scale) { clock.scale = scale > 0 ? scale : 0; }

private:
    friend class Engine;
    static void Reset();
    static void BeginFrame(float realSeconds);

    struct Clock {
        double now, unscaledNow, real;
        float delta, unscaledDelta, smoothUnscaledDelta;
        float scale, frameScale;
        int frame;
    };
    static inline Clock clock{.scale = 1};
};
