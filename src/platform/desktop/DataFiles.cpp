/*
 * Reads, replaces, appends to and sets aside files by way of POSIX calls and the filesystem
 * library. Failures come back as error codes or empty results. Replacing goes through a draft that
 * is renamed over the file, and appending undoes a partial write, so neither is meant to leave
 * half a text behind. `WriteWarnings` takes the outcomes and keeps a repeated failure from filling
 * the log.
 */
#include "platform/desktop/DataFiles.h"

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace {

// 16 MiB, or 16777216 bytes. A file of just that size is still read.
constexpr std::uintmax_t LargestFile = 16 << 20;

// Must be called before anything else can change `errno`.
std::error_code LastError() { return {errno, std::generic_category()}; }

// Owns the descriptor and closes it once, which is why it cannot be copied. The mode 0600 applies
// only to a file that the call creates.
class OpenFile {
public:
    OpenFile(const fs::path& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() {
        if (IsOpen()) close(descriptor);
    }

    bool IsOpen() const { return descriptor >= 0; }
    bool Sync() const { return fsync(descriptor) == 0; }
    off_t Size() const { return lseek(descriptor, 0, SEEK_END); }
    bool Truncate(off_t size) const { return ftruncate(descriptor, size) == 0; }

    // One call may write only part of the text, and a signal may interrupt it, so this goes on
    // with whatever is left.
    bool Write(std::string_view text) const {
        while (!text.empty()) {
            const ssize_t written = write(descriptor, text.data(), text.size());
            if (written < 0 && errno != EINTR) return false;
            if (written > 0) text.remove_prefix(written);
        }
        return true;
    }

private:
    int descriptor;
};

// A folder that cannot be made shows when its file is opened.
fs::path MakeFolderOf(const fs::path& file) {
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    return file.parent_path();
}

std::error_code WriteNew(const std::string& path, std::string_view text, bool sync) {
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    // The error is read before `file` is destroyed, so closing it cannot change the answer.
    return file.IsOpen() && file.Write(text) && (!sync || file.Sync()) ? std::error_code() : LastError();
}

// Looks at a symbolic link itself, so a link whose target is gone still counts as holding the
// name.
bool Exists(const fs::path& path) {
    std::error_code error;
    return fs::exists(fs::symlink_status(path, error));
}

fs::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : ".";
}

}  // namespace

std::string DataFiles::DefaultFolder() {
    // By the XDG rules a relative path counts as none.
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // With XDG_DATA_HOME=/data this is /data/vexarion; with `data`, it is .local/share/vexarion in
    // the home folder.
    return (dataHome && *dataHome == '/' ? fs::path(dataHome) : HomeFolder() / ".local/share") / "vexarion";
}

std::optional<std::string> DataFiles::Read(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error || size > LargestFile) return std::nullopt;

    // An empty file gives an empty text, not nothing. If the file has shrunk since it was
    // measured, the read comes up short and fails.
    std::string text(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(text.data(), std::ssize(text))) return std::nullopt;
    return text;
}

std::error_code DataFiles::Replace(const std::string& path, std::string_view text, Durability durability) {
    const bool sync = durability == Durability::SurvivesPowerLoss;
    const fs::path folder = MakeFolderOf(path);
    // The draft lies in the same folder because a rename cannot cross file systems.
    const std::string draft = path + ".new";

    // The draft is synced before the rename. Otherwise a power loss could leave the new name on a
    // text that never reached the disk.
    std::error_code error = WriteNew(draft, text, sync);
    if (!error) fs::rename(draft, path, error);
    if (error) {
        unlink(draft.c_str());
    } else if (sync) {
        OpenFile(folder, O_RDONLY | O_DIRECTORY).Sync();  // the rename is a change to the folder
    }
    return error;
}

std::error_code DataFiles::Append(const std::string& path, std::string_view text) {
    MakeFolderOf(path);
    const OpenFile file(path, O_WRONLY | O_CREAT | O_APPEND);
    if (!file.IsOpen()) return LastError();

    const off_t sizeBefore = file.Size();
    if (file.Write(text)) return {};
    // Taken before the truncation, which can set `errno` itself.
    const std::error_code error = LastError();
    file.Truncate(sizeBefore);
    return error;
}

std::optional<std::string> DataFiles::SetAside(const std::string& path) {
    if (!Exists(path)) return std::nullopt;

    // From the file itself to the oldest copy.
    std::vector<std::string> names = {path, path + ".damaged"};
    for (int age = 1; age < DamagedCopiesKept; ++age) names.push_back(path + ".damaged." + std::to_string(age));

    std::error_code error;
    // With three copies kept, `.damaged.2` goes first. Then `.damaged.1` becomes `.damaged.2`,
    // `.damaged` becomes `.damaged.1`, and the file becomes `.damaged`.
    fs::remove(names.back(), error);
    for (std::size_t newer = names.size() - 1; newer-- > 0;) {
        // Where the next name is held by something that cannot go, such as a folder, this copy is the oldest that can,
        // so it goes in place of the oldest. The file itself is never removed.
        if (newer > 0 && Exists(names[newer + 1])) fs::remove(names[newer], error);
        // A rename would replace an existing file, so it is tried only when the next name is free.
        if (!Exists(names[newer + 1])) fs::rename(names[newer], names[newer + 1], error);
    }
    return Exists(path) ? std::nullopt : std::optional(names[1]);
}

void DataFiles::WriteWarnings::Note(std::error_code outcome, std::string_view action, std::string_view path) {
    if (!outcome) {
        heard.clear();
    } else if (const Cause cause{std::string(action), outcome}; std::ranges::find(heard, cause) == heard.end()) {
        heard.push_back(cause);
        Log::Warning("cannot {} {}: {}", action, path, outcome.message());
    }
}
