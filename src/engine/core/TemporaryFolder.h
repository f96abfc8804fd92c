#pragma once

#include <string>
#include <string_view>

// A fresh folder that is removed with everything in it, for tests and tools.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::string& Path() const { return path; }
    void Write(std::string_view file, std::string_view text) const;  // makes the folders on the way

private:
    std::string path;
};
