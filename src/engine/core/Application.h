#pragma once

// What the game asks of the shell that runs it, and what it may know about it.
class Application {
public:
    // Asks the shell to end the run after this frame, by the same road as closing the window.
    static void Quit();
    static bool WantsToQuit();
    // True from the quit callbacks on, while everything is being destroyed.
    static bool IsQuitting();
    static bool IsFocused();

    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    static bool KeepsScreenAwake();
    static void KeepScreenAwake(bool keep);

private:
    friend class Engine;
    static void SetQuitting();
    static void SetFocused(bool focused);
};
