#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/HeadlessGame.h"
#include "engine/core/Log.h"
#include "platform/desktop/DesktopControls.h"
#include "playtest/Vocabulary.h"

class Listening;
class SceneObject;
struct ScriptLine;

// A line of the script that did not hold.
struct Failure : std::runtime_error {
    using runtime_error::runtime_error;
};

// The game under a script's control, with what commands do to it: run frames, touch the screen, read the state.
// Positions are pixels from the top left corner, as in a picture. Whatever goes wrong throws a Failure.
class Playtest {
public:
    struct Options {
        Game::Options game;
        std::string dataFolder;
        std::string outFolder = ".";
        std::string locale = "en_US";
        bool listens = false;  // to what the game plays, through a loopback output
    };

    Playtest(const Vocabulary& words, const Options& options);
    ~Playtest();

    void Play(const ScriptLine& line);
    // Quits the game, which may still log an error.
    void Finish();

    const Vocabulary& Words() const { return words; }
    HeadlessGame& Game() { return game; }
    DesktopControls& Controls() { return controls; }
    // What the game has played so far; null unless the options ask to listen.
    const Listening* Heard() const { return listening.get(); }

    // The run

    // Starts the game, after quitting it if it runs, and plays its first frame.
    void Start();
    bool IsRunning() const { return game.IsRunning(); }
    void AllowError(std::string text) { allowedErrors.push_back(std::move(text)); }
    void SetFocus(bool focused);
    void Resize(glm::ivec2 size);

    // Time. Frames after the game has quit do nothing.

    static int FramesIn(float seconds);
    long FramesPlayed() const { return framesPlayed; }
    void Step(int frames = 1);
    void Wait(float seconds) { Step(FramesIn(seconds)); }
    // False when the time ran out, or the game quit, first.
    bool RunUntil(const std::function<bool()>& condition, float seconds);

    // Input. Each runs the frames that the game needs to notice it.

    // Of `KIND:NAME` or `X,Y`.
    Vec2 Locate(const std::string& target) const;
    // A point at which a tap reaches the object now, on a canvas or in the world. For a TargetKind's `locate`.
    static Vec2 PointOn(const SceneObject& object);
    void Tap(const std::string& target) { Tap(Locate(target)); }
    void Tap(Vec2 position);
    // Puts down one more finger; Release lifts the one that went down last.
    void Press(Vec2 position);
    void Release();
    void Drag(Vec2 from, Vec2 distance, float seconds);
    void Pinch(float centimetres, float seconds);
    void SetKey(Key key, bool down);

    // Looking

    // What a JSON pointer leads to; none if there is no such member.
    std::optional<Json> Read(const std::string& pointer);
    Json WholeState();
    // Writes NAME.png to the output folder.
    void Shoot(const std::string& name);

private:
    Json ReadSection(const Vocabulary::Section& section);
    void StepOnce();
    void ThrowOnLoggedError();

    const Vocabulary& words;
    std::string outFolder;
    std::vector<std::string> allowedErrors;
    std::mutex loggedErrorsMutex;
    std::vector<std::string> loggedErrors;
    Log::Sink formerSink;

    HeadlessGame game;
    std::unique_ptr<Listening> listening;
    DesktopControls controls;
    std::vector<Vec2> fingers;  // where each one that is down lies
    long framesPlayed = 0;
    bool hasStarted = false;
    bool hasFocus = true;
    bool isInFrameHook = false;
};
