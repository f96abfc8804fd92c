#pragma once

#include <string>

#include "engine/core/Ref.h"

class Fields;

// Shared data from the content folder, held as std::shared_ptr<T> and loaded once in a run. There are two sorts:
//
// - A YAML file, or a map written in place of its path, whose `type` names a registered class and whose other keys are
//   the fields that the class declares. `template: other.yaml` starts from another file's values.
// - A file, or folder, in a format of its own. The class then has
//   `static std::shared_ptr<T> FromFile(const std::string& fullPath)`, which throws a std::exception to refuse it.
class Asset : public Tracked {
public:
    virtual void Declare(Fields&) {}

    // Relative to the content folder; empty for an asset written in place or made at run time.
    const std::string& Path() const { return path; }
    // The file's name without folder and ending.
    std::string FileName() const;

private:
    friend class Content;
    std::string path;
};
