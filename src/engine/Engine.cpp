/*
 * Sets up a run, drives its frames and tears it down. Step fixes the order in which the engine's
 * systems see each other's work within a frame.
 */
#include "engine/Engine.h"

#include "engine/audio/Audio.h"
#include "engine/content/Content.h"
#include "engine/content/Types.h"
#include "engine/core/Application.h"
#include "engine/core/Jobs.h"
#include "engine/core/PerRun.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/effects/Trail.h"
#include "engine/scene/Routine.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerRouter.h"

Engine::Engine(const Options& options) {
    Time::Reset();
    Random::Seed(options.seed);
    RegisterEngineTypes();
    Content::SetFolders(options.contentFolders.empty() ? std::vector{Content::FindFolder()} : options.contentFolders);
}

Engine::~Engine() {
    // Objects go first: as they are disabled, audio sources and listeners still take themselves
    // off the per-run lists that the reset clears.
    Quit();
    RunScoped::ResetAll();
}

void Engine::LoadFirstScene(const std::string& name) { World::Current().LoadNow(name, LoadMode::Single); }

void Engine::Step(float realSeconds) {
    World& world = World::Current();
    Time::BeginFrame(realSeconds);
    world.CarryOutRequests();
    PointerRouter::BeginFrame();

    world.Update();

    Routines::ResumeAfterUpdate();
    // Tweens move after Update and before LateUpdate, so LateUpdate sees this frame's tweened
    // values.
    Tween::AdvanceAll();

    world.LateUpdate();
    Jobs::CompleteAll();
    ParticleSystem::AdvanceAll();
    Trail::RecordAll();

    Routines::ResumeAtEndOfFrame();
    world.DestroyDoomed();
    // Comes after the doomed objects are destroyed, so their sources have left the playing list
    // and are not sent to the mixer.
    Audio::EndFrame();
    Canvas::RefreshAll();
}

void Engine::SetFocus(bool focused) {
    // Repeating the current state notifies nobody.
    if (focused == Application::IsFocused()) return;
    Application::SetFocused(focused);
    World::Current().NotifyFocus(focused);
}

void Engine::Quit() {
    Application::SetQuitting();
    World::Current().Quit();
}
