#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// Reading and safely writing the files in the game's data folder.
namespace DataFiles {

// `vexarion` in $XDG_DATA_HOME, or else in ~/.local/share.
std::string DefaultFolder();

// Empty when there is no such file, or it cannot be read or is absurdly large.
std::optional<std::string> Read(const std::string& path);

enum class Durability { SurvivesKill, SurvivesPowerLoss };

// Writes beside the file and renames, so that at any moment it holds either its old or its new text. Makes the folder.
std::error_code Replace(const std::string& path, std::string_view text, Durability durability);

// Adds all of the text or none of it. Makes the folder.
std::error_code Append(const std::string& path, std::string_view text);

}  // namespace DataFiles
