// The way into the game scene, the panels and the debug console.

#include "playtest/words/FlowWords.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/content/Types.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"
#include "flow/ApplicationHelper.h"
#include "flow/GameController.h"
#include "flow/GameManager.h"
#include "flow/Satellite.h"
#include "flow/debug/DebugConsole.h"
#include "flow/loading/SceneLoader.h"
#include "flow/loading/SceneNames.h"
#include "foundation/data/RuntimeDataManager.h"
#include "framework/language/ZQBaseLanguageManager.h"
#include "playtest/Playtest.h"
#include "ui/framework/UIPanel.h"

using Action = Vocabulary::Action;

namespace {

constexpr float CurtainTimeLimit = 10;  // seconds

// Without the intro, as on a later visit.
void OpenTitle(Playtest& playtest) {
    playtest.Step();  // the run's first visit starts, and counts the run
    // The scene change already under way has to end before another is asked for.
    playtest.RunUntil([] { return !SceneLoader::IsLoading(); }, CurtainTimeLimit);
    Scenes::Load(SceneNames::TitleScreen);
    playtest.Step();
    playtest.Step();
}

Action ReadOpen(Arguments& arguments) {
    // The title has neither mode nor view, so it is settled before those are read, and OpenTitle
    // itself serves as the action.
    if (arguments.Accept("title")) return OpenTitle;
    const auto mode = arguments.Choice<GameMode>({{"campaign", GameMode::Campaign}, {"quick", GameMode::QuickBattle}});
    return [mode, view = ReadView(arguments)](Playtest& playtest) { OpenGameScene(playtest, mode, view); };
}

// Without case, spaces or punctuation.
std::string Simplified(std::string_view name) {
    std::string letters;
    // The character type is unsigned because std::isalnum and std::tolower are undefined for
    // negative values, which a plain char can hold for bytes above 127.
    for (const unsigned char letter : name) {
        if (std::isalnum(letter)) letters += static_cast<char>(std::tolower(letter));
    }
    return letters;
}

Action ReadConsole(Arguments& arguments) {
    return [name = arguments.Rest("an option of the debug console")](Playtest& playtest) {
        const auto& options = DebugConsole::Options();
        // Both names are simplified before they are compared, so `skip level` finds an option
        // called "Skip Level!". If two options simplify to the same letters, the first one runs.
        const auto option =
            std::ranges::find(options, Simplified(name), [](const auto& each) { return Simplified(each.name); });
        if (option == options.end()) throw Failure("the debug console has no option " + name);

        option->run();
        // A frame is played after the option has run, so the next command meets the game one step
        // further on.
        playtest.Step();
    };
}

Json ReadFlow(Playtest&) {
    // Outside the game scene there is no manager, so the controller is null and the last three
    // members read false. The mode and the view come from GameConfig and can be read anywhere.
    const GameController* controller = GameManager::Instance() ? GameManager::Instance()->GameController() : nullptr;
    return {{"loading", SceneLoader::IsLoading()},
            {"gameMode", EnumName(GameConfig::SelectedGameMode())},
            {"xrMode", EnumName(GameConfig::SelectedXRMode())},
            {"placed", controller && controller->IndicatorPlaced()},
            {"satelliteShowing", controller && controller->Satellite()->Object()->IsActiveSelf()},
            {"satelliteOrbiting", controller && controller->IsSatelliteOrbiting()}};
}

Json ReadPanels(Playtest&) {
    Json states = Json::object();
    for (const Canvas* canvas : Canvas::Showing()) {
        // Inactive panels are included, so a script can also check that a panel is closed.
        for (const UIPanel* panel : canvas->Object()->GetAllInChildren<UIPanel>(Inactive::Include)) {
            // `typeid` of the object, not of the pointer, gives the panel's own class as the key.
            // `emplace` does not overwrite, so of two panels of one class the first found is
            // reported.
            states.emplace(Types::NameOf(typeid(*panel)), EnumName(panel->State()));
        }
    }
    return states;
}

}  // namespace

// The word is optional: anything but `ar` is left unread and means the view without AR. Callers
// read it last, after the mode, number or path.
XRMode ReadView(Arguments& arguments) { return arguments.Accept("ar") ? XRMode::AR : XRMode::NonAR; }

void OpenGameScene(Playtest& playtest, GameMode mode, XRMode view) {
    playtest.RunUntil([] { return !SceneLoader::IsLoading(); }, CurtainTimeLimit);
    ZQ::Base::Language::ZQBaseLanguageManager::Instance()->LoadModuleLanguage(GameLanguageModule);
    RuntimeDataManager::SetIsNewSession(false);  // the way home must not lead into the intro
    // The mode and the view are set before the scene loads, so they are in place when it starts.
    // OpenGameSceneForBattle later compares these same values to decide whether the scene can be
    // used again.
    GameConfig::SetSelectedGameMode(mode);
    GameConfig::SetSelectedXRMode(view);
    ApplicationHelper::ConfigureForGameScene(view == XRMode::AR);
    Scenes::Load(SceneNames::GameScene);
    // The manager is looked for only after a frame, which gives the loaded scene the chance to
    // start.
    playtest.Step();
    if (!GameManager::Instance()) throw Failure("the game scene did not start");
}

void AddFlowWords(Vocabulary& words) {
    words.commands["open"] = {ReadOpen};
    words.commands["console"] = {ReadConsole};
    words.state["flow"] = {ReadFlow};
    words.state["panels"] = {ReadPanels};
    words.state["stage"] = {[](Playtest&) -> Json {
        const GameManager* manager = GameManager::Instance();
        // Null outside the game scene, so `expect /stage == null` holds there.
        return manager ? Json(EnumName(manager->Stage())) : Json();
    }};
}
