/*
 * Drives the game in fixed frames, as the script's lines demand. Play starts the game when a line
 * first needs it and runs the line's action, whose input and waiting pass through Step to
 * StepOnce, which moves controls, game and sound forward together. Errors that the game logs are
 * gathered by a log sink and thrown as a Failure after each frame and each line. Frames asked for
 * after the game has quit are skipped, so a long wait then simply ends early.
 */
#include "playtest/Playtest.h"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/UIInspector.h"
#include "playtest/Listening.h"
#include "playtest/Script.h"

Playtest::Playtest(const Vocabulary& words, const Options& options)
    : words(words), outFolder(options.outFolder), game(options.dataFolder) {
    game.options = options.game;
    game.conditions.locale = options.locale;
    if (options.listens) listening = std::make_unique<Listening>();
    // Throwing here would unwind through whatever code logged the error, so errors are only
    // stored, and ThrowOnLoggedError raises them between steps. The lock lets other threads log
    // meanwhile.
    formerSink = Log::Redirect([this](LogLevel level, std::string_view message) {
        if (level != LogLevel::Error) return fmt::print(stderr, "{}\n", message);
        const std::lock_guard lock(loggedErrorsMutex);
        loggedErrors.emplace_back(message);
    });
}

Playtest::~Playtest() {
    // The game stops first, so that what it logs while quitting still reaches this sink. The
    // former sink must be back before the members that the lambda uses are destroyed.
    game.Stop();
    Log::Redirect(formerSink);
}

void Playtest::Play(const ScriptLine& line) {
    // hasStarted stays true after a quit, so this does not restart a game that has quit: the line
    // fails below, or runs if a started game is enough for it.
    if (line.needs != Vocabulary::Needs::Nothing && !hasStarted) Start();
    if (line.needs == Vocabulary::Needs::RunningGame && !IsRunning()) throw Failure("the game has quit");
    line.action(*this);
    // An action may cause an error without running a frame, which StepOnce would not notice.
    ThrowOnLoggedError();
}

void Playtest::Finish() {
    game.Stop();
    ThrowOnLoggedError();
}

void Playtest::ThrowOnLoggedError() {
    const std::lock_guard lock(loggedErrorsMutex);
    // The exchange empties the list before anything is thrown, so no error is reported twice. An
    // allowed text may stand anywhere in the error, but must have been allowed before this check.
    for (const std::string& error : std::exchange(loggedErrors, {})) {
        const auto isInError = [&](const std::string& text) { return error.find(text) != std::string::npos; };
        if (std::ranges::none_of(allowedErrors, isInError)) throw Failure("the game logged an error: " + error);
    }
}

void Playtest::Start() {
    Finish();
    hasStarted = true;
    // What was held down belongs to the run that has ended.
    controls = {};
    fingers.clear();
    for (const Vocabulary::Action& hook : words.beforeEachStart) hook(*this);
    game.Start();
    if (listening) listening->Follow();
    game.options.checksContent = false;  // it is the same at the next start
    ++game.options.engine.seed;          // as a player's next run differs from the last
    // StepOnce rather than Step, so that the frame hooks do not act in the first frame.
    StepOnce();
    // hasFocus outlives a run, so a game started without focus has to be told of it.
    if (!hasFocus) SetFocus(false);
}

void Playtest::SetFocus(bool focused) {
    hasFocus = focused;
    if (!IsRunning()) return;
    if (!focused) {
        // The number of fingers gives the next one its id, so this list has to be emptied together
        // with the controls.
        fingers.clear();
        controls.ReleaseAll();
    }
    game.Running().SetFocus(focused);
    Step();
}

void Playtest::Resize(glm::ivec2 size) {
    // Kept in the options too, so that the next start has the same size.
    game.options.screenWidth = size.x;
    game.options.screenHeight = size.y;
    Screen::Resize(size.x, size.y);
    Step();
}

int Playtest::FramesIn(float seconds) { return Math::RoundToInt(seconds * HeadlessGame::FramesPerSecond); }

void Playtest::Step(int frames) {
    // The end is fixed beforehand and framesPlayed is shared, so frames that a hook runs count
    // towards it. Of 10 frames, if a hook runs 4 and StepOnce then plays one, 5 remain.
    for (const long end = framesPlayed + frames; framesPlayed < end && IsRunning();) {
        // A hook that runs frames comes back here with the flag set and goes straight to StepOnce,
        // instead of calling the hooks without end.
        if (!std::exchange(isInFrameHook, true)) {
            for (const Vocabulary::Action& hook : words.beforeEachFrame) hook(*this);
            isInFrameHook = false;
        }
        // A hook may have run the frame in which the game quit.
        if (IsRunning()) StepOnce();
    }
}

void Playtest::StepOnce() {
    // The controls come first, so that the game sees this frame's input, and the errors last, so
    // that those logged while quitting are caught too.
    controls.Update(HeadlessGame::FrameSeconds);
    game.Step();
    if (listening) listening->Hear(HeadlessGame::FrameSeconds);
    ++framesPlayed;
    if (game.Running().WantsToQuit()) game.Stop();
    ThrowOnLoggedError();
}

bool Playtest::RunUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame, so one that already holds takes no time, and
    // once more after the last, before the time counts as up.
    for (const long end = framesPlayed + FramesIn(seconds); !condition(); Step()) {
        if (framesPlayed >= end || !IsRunning()) return false;
    }
    return true;
}

Vec2 Playtest::Locate(const std::string& target) const {
    if (const std::size_t colon = target.find(':'); colon != std::string::npos) {
        return words.targets.at(target.substr(0, colon)).locate(target.substr(colon + 1));
    }
    const std::size_t comma = target.find(',');
    // stof stops at the comma, so the whole text will do for x.
    const Vec2 position(std::stof(target), std::stof(target.substr(comma + 1)));
    if (!Rect{Vec2(0), Screen::Size()}.Contains(position)) throw Failure(target + " is off the screen");
    return position;
}

Vec2 Playtest::PointOn(const SceneObject& object) {
    const std::optional<Vec2> point = UIInspector::PointOn(&object);
    if (!point) throw Failure("no tap reaches " + object.Path() + ": it is covered, off the screen or takes no input");
    return DesktopControls::Flip(*point);
}

void Playtest::Tap(Vec2 position) {
    // Press runs a frame with the finger down, so the game sees it before it lifts.
    Press(position);
    Release();
}

void Playtest::Press(Vec2 position) {
    if (!IsRunning()) return;
    // With two fingers down, the third gets id 2. Ids stay distinct because Release lifts the
    // highest first.
    controls.TouchDown(static_cast<int>(fingers.size()), position);
    fingers.push_back(position);
    Step();
}

void Playtest::Release() {
    if (!IsRunning()) return;
    if (fingers.empty()) throw Failure("no finger is down");
    controls.TouchUp(static_cast<int>(fingers.size()) - 1, fingers.back());
    fingers.pop_back();
    Step();
}

void Playtest::Drag(Vec2 from, Vec2 distance, float seconds) {
    Press(from);
    // At least one frame, so that a drag of no duration still arrives.
    const int frames = std::max(FramesIn(seconds), 1);
    for (int frame = 1; frame <= frames && IsRunning(); ++frame) {
        // Worked out from the start each time, so that rounding does not add up: 100 pixels in 10
        // frames pass 10, 20 and so on, and the last frame lands on the full distance.
        fingers.back() = from + distance * (static_cast<float>(frame) / static_cast<float>(frames));
        controls.TouchMove(static_cast<int>(fingers.size()) - 1, fingers.back());
        Step();
    }
    Release();
}

void Playtest::Pinch(float centimetres, float seconds) {
    controls.EndPinch();  // the wheel's, if it still plays out
    controls.BeginPinch();
    Step();
    const int frames = std::max(FramesIn(seconds), 1);
    for (int frame = 0; frame < frames && IsRunning(); ++frame) {
        controls.SpreadPinch(centimetres / static_cast<float>(frames));
        Step();
    }
    if (IsRunning()) controls.EndPinch();
    Step(2);  // the fingers are still listed in the frame in which they lift
}

void Playtest::SetKey(Key key, bool down) {
    if (IsRunning()) controls.SetKey(key, down);
    Step();
}

Json Playtest::ReadSection(const Vocabulary::Section& section) {
    return section.needs == Vocabulary::Needs::RunningGame && !IsRunning() ? Json() : section.read(*this);
}

std::optional<Json> Playtest::Read(const std::string& pointer) {
    // The search skips the leading slash. /a/b/0 gives the section a and leaves /b/0 to look up
    // inside it; /a alone leaves an empty pointer, which means the whole section.
    const std::size_t sectionEnd = std::min(pointer.find('/', 1), pointer.size());
    const auto section = words.state.find(pointer.substr(1, sectionEnd - 1));
    if (section == words.state.end()) throw Failure("the state has no " + pointer.substr(0, sectionEnd));

    Json value = ReadSection(section->second);
    const Json::json_pointer inside(pointer.substr(sectionEnd));
    if (!value.contains(inside)) return std::nullopt;
    return std::move(value.at(inside));
}

Json Playtest::WholeState() {
    Json state = Json::object();
    for (const auto& [name, section] : words.state) state[name] = ReadSection(section);
    return state;
}

void Playtest::Shoot(const std::string& name) {
    Graphics* graphics = game.Graphics();
    if (!graphics) throw Failure("a picture needs OpenGL ES 3");

    const std::filesystem::path file = std::filesystem::path(outFolder) / (name + ".png");
    std::error_code ignored;  // it shows when the file is written
    std::filesystem::create_directories(file.parent_path(), ignored);
    if (!graphics->TakePicture().SavePng(file)) throw Failure("cannot write " + file.string());
}
