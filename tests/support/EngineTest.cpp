/*
 * Gives tests an engine that they step by hand: the files they write go to a temporary folder
 * among the engine's content folders, time passes in whole frames, and logged errors left untaken
 * become test failures.
 */
#include "support/EngineTest.h"

#include <filesystem>

#include "engine/content/Content.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UIInspector.h"

namespace fs = std::filesystem;

CapturedLog::CapturedLog()
    : formerSink(Log::Redirect([this](LogLevel level, std::string_view message) {
          if (level == LogLevel::Error) errors.emplace_back(message);
          if (level == LogLevel::Warning) warnings.emplace_back(message);
      })) {}

CapturedLog::~CapturedLog() {
    // The sink holds `this`, so it is replaced before the object goes. Warnings left over fail
    // nothing.
    Log::Redirect(std::move(formerSink));
    for (const std::string& error : errors) ADD_FAILURE() << "logged error: " << error;
}

void RunningTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) StepFrame(FrameSeconds);
}

// Rounds to whole frames of 1/60 s: 0.5 s gives 30, less than half a frame none.
void RunningTest::RunFor(float seconds) { Step(Math::RoundToInt(seconds / FrameSeconds)); }

std::vector<std::string> RunningTest::ContentFolders() const {
    const fs::path game = Content::FindFolder();
    return {ownContent.Path(), (game.parent_path() / "tests/content").string(), game.string()};
}

SceneObject* RunningTest::Spawn(std::string_view yaml, SceneObject* parent) {
    // Numbered from Spawned1.yaml, so that no spawn overwrites the file of an earlier one.
    const std::string path = fmt::format("Spawned{}.yaml", ++spawnCount);
    WriteContent(path, yaml);
    return Content::LoadTemplate(path).Instantiate(parent);
}

SceneObject* RunningTest::Named(std::string_view name) { return Scenes::FindObject(name, Inactive::Include); }

std::vector<std::string> RunningTest::Controls() {
    std::vector<std::string> names;
    for (const UIInspector::Control& control : UIInspector::Controls()) names.push_back(control.name);
    return names;
}

void EngineTest::Restart() {
    // The old engine goes first; the assignment alone would build the new one while the old still
    // existed.
    engine.reset();
    engine = std::make_unique<Engine>(Engine::Options{.contentFolders = ContentFolders(), .seed = 1});
}

testing::AssertionResult IsNear(Vec3 actual, Vec3 expected, float tolerance) {
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("({}, {}, {}) is not near ({}, {}, {})", actual.x, actual.y,
                                                      actual.z, expected.x, expected.y, expected.z);
}
