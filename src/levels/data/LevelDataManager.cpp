/*
 * Loads the campaign's levels, looks them up by index and checks that the files in the levels
 * folder form an unbroken series from 1. LoadLevels returns the levels sorted, and GetLevelData
 * finds one in the manager's list and returns a fresh copy of its data. FindCatalogueMistakes goes
 * back to the files instead: ReadEntry takes an index from each, and the sorted entries are
 * compared with their neighbours. It gathers its mistakes in a list rather than stopping at the
 * first.
 */
#include "levels/data/LevelDataManager.h"

#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "levels/data/Level.h"

namespace VX::Level::Data {

namespace {

// A level file's index, and the value that gives it, to be blamed.
struct CatalogueEntry {
    int index = 0;
    // Not owned. The document has to stay loaded until the mistakes are worded.
    const Node* node = nullptr;
};

std::string Missing(int first, int last) {
    return first == last ? fmt::format("there is no level {}", first)
                         : fmt::format("there are no levels {} to {}", first, last);
}

// Null for a file that names no index, or whose mistake the rest of the start-up check reports.
std::optional<CatalogueEntry> ReadEntry(const std::string& path, std::vector<std::string>& mistakes) {
    const Node& document = Content::Document(path);
    if (document.IsNull()) {
        mistakes.push_back(document.Mistake("is empty, but each file in levels is a level of the campaign"));
        return std::nullopt;
    }
    if (!Content::IsAssetFile(path)) {
        mistakes.push_back(document.Mistake("has no type, but each file in levels is a Level"));
        return std::nullopt;
    }
    // Looked up before loading, so that a file that fails to load can still give its index. With
    // levels 1, 2 and 3, a mistake inside level 2 then does not also make it look missing.
    const Node* index = document.Find("index");
    try {
        const auto level = std::dynamic_pointer_cast<Level>(Content::Load<Asset>(path));
        if (!level) {
            const Node* type = document.Find("type");
            mistakes.push_back((type ? *type : document).Mistake("is not Level, but each file in levels is a Level"));
            return std::nullopt;
        }
        return CatalogueEntry{level->LevelIndex(), index ? index : &document};
    } catch (const ContentError&) {
        // A level with a mistake elsewhere still holds its place.
        if (index && index->IsScalar()) return CatalogueEntry{ReadValue<int>(*index), index};
        return std::nullopt;
    }
}

}  // namespace

std::vector<std::shared_ptr<Level>> LevelDataManager::LoadLevels() {
    auto levels = Content::LoadAll<Level>(LevelsFolder);
    // The sort is stable, so levels with the same index stay in the order in which they were
    // loaded.
    std::ranges::stable_sort(levels,
                             [](const auto& a, const auto& b) { return CompareLevelsByIndex(a.get(), b.get()) < 0; });
    return levels;
}

int LevelDataManager::CompareLevelsByIndex(const Level* a, const Level* b) {
    if (a->LevelIndex() == b->LevelIndex()) return 0;
    return a->LevelIndex() > b->LevelIndex() ? 1 : -1;
}

std::vector<std::string> LevelDataManager::FindCatalogueMistakes() {
    std::vector<std::string> mistakes;
    std::vector<CatalogueEntry> entries;
    for (const std::string& path : Content::List(LevelsFolder, ".yaml")) {
        // Caught file by file, so that one unreadable file does not keep the others from being
        // checked. An exception from the handler inside ReadEntry also ends up here.
        try {
            if (auto entry = ReadEntry(path, mistakes)) entries.push_back(*entry);
        } catch (const ContentError&) {  // broken YAML, or an index that is no number
        }
    }
    if (entries.empty() && mistakes.empty()) {
        mistakes.push_back(fmt::format("{}/: holds no level, but the campaign begins with level 1", LevelsFolder));
    }
    std::ranges::stable_sort(entries, {}, &CatalogueEntry::index);

    // The last entry that held a place of its own; entries below 1 and repeats do not move it. For
    // the indexes 0, 1, 1, 4 the 0 is too low, the second 1 repeats the first, and 4 reveals that
    // levels 2 to 3 are missing.
    const CatalogueEntry* previous = nullptr;
    for (const CatalogueEntry& entry : entries) {
        const int index = entry.index;
        const int previousIndex = previous ? previous->index : 0;
        if (index < 1) {
            mistakes.push_back(entry.node->Mistake(fmt::format("{} is below 1, the first level", index)));
            continue;
        }
        // Without a previous entry previousIndex is 0, and index is at least 1 by now, so previous
        // is never null inside this branch.
        if (index == previousIndex) {
            mistakes.push_back(entry.node->Mistake(
                fmt::format("{} is also the index of {}:{}", index, *previous->node->file, previous->node->line)));
            continue;
        }
        if (index > previousIndex + 1) {
            // If the lowest index is 3, the text reads "3 is the lowest, so there are no levels 1
            // to 2".
            const std::string place = previous ? fmt::format("follows {}", previousIndex) : "is the lowest";
            mistakes.push_back(
                entry.node->Mistake(fmt::format("{} {}, so {}", index, place, Missing(previousIndex + 1, index - 1))));
        }
        previous = &entry;
    }
    return mistakes;
}

// Null when no level has the index. Otherwise the caller gets a new copy and may change it without
// affecting the loaded level.
std::shared_ptr<LevelData> LevelDataManager::GetLevelData(int levelIndex) const {
    const auto found = std::ranges::find(levels, levelIndex, &Level::LevelIndex);
    return found == levels.end() ? nullptr : (*found)->GetData();
}

}  // namespace VX::Level::Data
