/*
 * Looks up what can be played by loading templates and reading the components on them, without
 * making a player. SoundName's check goes through FindMistake, which asks PlayerOf for the player
 * and SoundsOf for its names. No result is kept here, so each call asks Content again.
 */
#include "foundation/sound/SoundCatalogue.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/content/Content.h"
#include "foundation/sound/SoundList.h"
#include "foundation/sound/SoundNames.h"
#include "foundation/sound/SoundPlayer.h"

namespace {

// Null stands for anything but a template with a SoundPlayer. Asset files can end in .yaml too, so
// they are ruled out before LoadTemplate sees them.
const SoundPlayer* PlayerOf(std::string_view path) {
    if (!path.ends_with(".yaml") || !Content::Exists(path) || Content::IsAssetFile(path)) return nullptr;
    return Content::LoadTemplate(path)->Get<SoundPlayer>();
}

}  // namespace

std::vector<std::string> SoundCatalogue::Players() {
    std::vector<std::string> players = Content::List(Folder, ".yaml");
    std::erase_if(players, [](const std::string& path) { return !PlayerOf(path); });
    return players;
}

std::vector<std::string> SoundCatalogue::Lists() {
    std::vector<std::string> lists = Content::List(Folder, ".yaml");
    std::erase_if(lists, [](const std::string& path) {
        return Content::IsAssetFile(path) || !Content::LoadTemplate(path)->Get<SoundList>();
    });
    return lists;
}

// A path without a player gives an empty result; a sound in two lists appears twice.
std::vector<std::shared_ptr<SoundInfo>> SoundCatalogue::SoundsOf(std::string_view player) {
    std::vector<std::shared_ptr<SoundInfo>> sounds;
    if (const SoundPlayer* soundPlayer = PlayerOf(player)) {
        for (const SoundList* list : soundPlayer->SoundLists())
            std::ranges::copy(list->Sounds(), back_inserter(sounds));
    }
    return sounds;
}

std::string SoundCatalogue::FindMistake(std::string_view player, std::string_view name) {
    if (name.empty()) return {};
    try {
        if (!Content::Exists(player)) return fmt::format("'{}', its player, is not in the content folder", player);
        if (!PlayerOf(player)) return fmt::format("'{}', its player, holds no SoundPlayer", player);
        const auto sounds = SoundsOf(player);
        if (std::ranges::any_of(sounds, [&](const auto& sound) { return sound->Name() == name; })) return {};
    } catch (const ContentError& error) {  // the check of each file reports it, unless it skips the file
        // Staying silent here keeps one broken template from being reported again for each sound
        // name that uses it.
        if (Content::IsCheckedAlone(player)) return {};
        return fmt::format("'{}', its player, cannot be instantiated: {}", player, error.what());
    }
    return fmt::format("is not a sound in the lists of {}", player);
}

std::string SoundName::FindMistake() const { return SoundCatalogue::FindMistake(Player(), Text()); }
