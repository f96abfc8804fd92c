#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/TemporaryFolder.h"
#include "engine/scene/SceneObject.h"

// The component T of an object that the test looked up or made, which the test cannot go on without: where either is
// missing, the test fails on the exception in place of a crash. That also spares clang-tidy's analyzer a report on
// every path of the test on which a lookup found nothing, each of which it follows back only to set it aside (minutes
// on a test that looks up a lot).
template <class T>
T* Need(const SceneObject* object) {
    T* found = object != nullptr ? object->Get<T>() : nullptr;
    if (found == nullptr) throw std::logic_error("a component that the test needs is missing");
    return found;
}

// Collects the log while it exists. An error that the test has not taken fails it.
class CapturedLog {
public:
    CapturedLog();
    CapturedLog(const CapturedLog&) = delete;
    ~CapturedLog();

    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }
    std::vector<std::string> TakeWarnings() { return std::exchange(warnings, {}); }

private:
    Log::Sink formerSink;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
};

// What the fixtures that run frames have in common. The test can own subscriptions, tweens and routines.
class RunningTest : public testing::Test, public Tracked {
protected:
    static constexpr float FrameSeconds = 1.0f / 60;

    virtual void StepFrame(float seconds) = 0;
    void Step(int frames = 1);
    void RunFor(float seconds);

    // The test's own files, then tests/content, then the game's content.
    std::vector<std::string> ContentFolders() const;
    void WriteContent(std::string_view path, std::string_view text) const { ownContent.Write(path, text); }
    // Instantiates a template that is written in the test.
    SceneObject* Spawn(std::string_view yaml, SceneObject* parent = nullptr);
    // An object of the running scenes, also an inactive one.
    static SceneObject* Named(std::string_view name);
    // The names of the controls that a tap on the screen would reach.
    static std::vector<std::string> Controls();

    CapturedLog log;

private:
    TemporaryFolder ownContent;
    int spawnCount = 0;
};

// Runs the bare engine on an empty scene.
class EngineTest : public RunningTest {
protected:
    EngineTest() { Restart(); }
    void Restart();
    void StepFrame(float seconds) override { engine->Step(seconds); }

    std::unique_ptr<Engine> engine;
};

testing::AssertionResult IsNear(Vec3 actual, Vec3 expected, float tolerance = 0.001f);
