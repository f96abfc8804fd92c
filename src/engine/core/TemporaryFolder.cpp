/*
 * Makes a uniquely named folder under the system's temporary directory, fills it on request and
 * deletes it when the object dies.
 */
#include "engine/core/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() : path((fs::temp_directory_path() / "vexarion-XXXXXX").string()) {
    // mkdtemp replaces the six X in place, so from here on path holds the real name.
    Require(mkdtemp(path.data()), "cannot make a temporary folder");
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

void TemporaryFolder::Write(std::string_view file, std::string_view text) const {
    const fs::path full = fs::path(path) / file;
    fs::create_directories(full.parent_path());
    std::ofstream(full, std::ios::binary) << text;
}
