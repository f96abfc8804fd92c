#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class SoundInfo;

// The sounds that each player in templates/sound/ can play, and the lists there that code hands to a player of its
// own: all that code and content may play by name.
class SoundCatalogue {
public:
    static constexpr std::string_view Folder = "templates/sound";

    // The templates of the folder that hold a SoundPlayer, sorted.
    static std::vector<std::string> Players();
    // The templates of the folder that hold a SoundList of their own, which code plays through a player it chooses.
    static std::vector<std::string> Lists();
    // The sounds in the lists of that player's template, in their order.
    static std::vector<std::shared_ptr<SoundInfo>> SoundsOf(std::string_view player);
    // What is wrong with playing the sound through that player: empty for one of its sounds, and for no name.
    static std::string FindMistake(std::string_view player, std::string_view name);
};
