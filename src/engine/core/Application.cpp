/*
 * Holds the state shared between the game and the engine for one run; the functions only read or
 * store it, and acting on it is left to their callers.
 */
#include "engine/core/Application.h"

#include "engine/core/PerRun.h"

namespace {

struct ApplicationState {
    int targetFrameRate = 60;
    bool keepsScreenAwake = false;
    bool wantsToQuit = false;
    bool isQuitting = false;
    bool isFocused = true;
};
PerRun<ApplicationState> application;

}  // namespace

// Only records the wish. IsQuitting stays false until the engine calls SetQuitting, and nothing
// here withdraws the request.
void Application::Quit() { application->wantsToQuit = true; }
bool Application::WantsToQuit() { return application->wantsToQuit; }
bool Application::IsQuitting() { return application->isQuitting; }
bool Application::IsFocused() { return application->isFocused; }
int Application::TargetFrameRate() { return application->targetFrameRate; }
void Application::SetTargetFrameRate(int framesPerSecond) { application->targetFrameRate = framesPerSecond; }
bool Application::KeepsScreenAwake() { return application->keepsScreenAwake; }
void Application::KeepScreenAwake(bool keep) { application->keepsScreenAwake = keep; }
void Application::SetQuitting() { application->isQuitting = true; }
void Application::SetFocused(bool focused) { application->isFocused = focused; }
