#include "engine/content/NamesInCode.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <tuple>

namespace {

std::vector<const NamesInCode*>& Registered() {
    static std::vector<const NamesInCode*> all;
    return all;
}

// A path as the compiler wrote it may hold steps such as "src/./foundation", depending on the include folders given
// and on whether a compiler cache rewrote them.
std::string Tidied(std::string_view file) { return std::filesystem::path(file).lexically_normal().generic_string(); }

// The source tree's top, as the compiler wrote this file's own path.
const std::string& SourceRoot() {
    static const std::string root = [] {
        constexpr std::string_view Self = "src/engine/content/NamesInCode.cpp";
        const std::string file = Tidied(std::source_location::current().file_name());
        return file.ends_with(Self) ? file.substr(0, file.size() - Self.size()) : std::string();
    }();
    return root;
}

std::string FromRoot(std::string_view file) {
    const std::string& root = SourceRoot();
    std::string tidied = Tidied(file);
    return tidied.starts_with(root) ? tidied.substr(root.size()) : tidied;
}

}  // namespace

NamesInCode::NamesInCode(std::source_location place) : place(place) { Registered().push_back(this); }

NamesInCode::~NamesInCode() { std::erase(Registered(), this); }

std::string NamesInCode::Place() const { return fmt::format("{}:{}", FromRoot(place.file_name()), place.line()); }

std::vector<std::string> NamesInCode::FindAllMistakes() {
    std::vector<const NamesInCode*> all = Registered();
    std::ranges::sort(all, {}, [](const NamesInCode* names) {
        return std::tuple(std::string_view(names->place.file_name()), names->place.line());
    });
    std::vector<std::string> mistakes;
    for (const NamesInCode* names : all) {
        for (const std::string& mistake : names->FindMistakes()) {
            mistakes.push_back(fmt::format("{}: {}", names->Place(), mistake));
        }
    }
    return mistakes;
}

std::vector<std::string> NameInCode::FindMistakes() const {
    std::string mistake = FindMistake();
    if (mistake.empty()) return {};
    return {fmt::format("{}: {}", name, mistake)};
}

std::string SceneName::FindMistakeOf(std::string_view name) {
    const std::string path = PathOf(name);
    if (!Content::Exists(path)) return fmt::format("{} is not in the content folder", path);
    try {
        Content::LoadTemplate(path);
    } catch (const ContentError& error) {  // the check of each file reports it, unless it skips the file
        if (Content::IsCheckedAlone(path)) return {};
        return fmt::format("{} cannot be instantiated: {}", path, error.what());
    }
    return {};
}
