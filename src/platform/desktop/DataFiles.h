#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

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

// How many damaged versions of a file are kept beside it: the newest as `.damaged`, older ones as `.damaged.1` and on.
constexpr int DamagedCopiesKept = 3;

// Moves a damaged file out of the game's way to `.damaged`. The versions set aside before it move one name on, and the
// oldest of them goes; none is ever written over. A name held by something else, such as a folder, is passed over, and
// fewer copies are kept. Returns the new name, or nothing when the file was not moved.
std::optional<std::string> SetAside(const std::string& path);

// Warns that a file cannot be written, once for each cause in a run of failures: the same action failing for the same
// reason. A write that succeeds ends the run, so that the next failure is heard again.
class WriteWarnings {
public:
    // Takes the outcome of every write. `action` and `path` name it in the warning: "cannot ACTION PATH: cause".
    void Note(std::error_code outcome, std::string_view action, std::string_view path);
    bool Failing() const { return !heard.empty(); }

private:
    using Cause = std::pair<std::string, std::error_code>;
    std::vector<Cause> heard;  // in this run of failures
};

}  // namespace DataFiles
