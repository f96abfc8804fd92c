#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace VX::Cutscene::Data {

// The levels whose cut-scene has started at least once. A damaged record counts as empty.
class CutscenesData {
public:
    CutscenesData() { LoadData(); }

    void LoadData();
    bool HasPlayedCutscene(int cutsceneIndex) const;
    void AddPlayedCutscene(int cutsceneIndex);

private:
    std::vector<int> _playedCutscenes;
};

// What is stored about cut-scenes. It is read once, and each change is saved at once. Subtitles are on to begin with,
// in English too: the films have no voice, so without them a player could not follow the story.
class DataManager {
public:
    static std::string GetFullKey(std::string_view name) { return "DataManager_" + std::string(name); }
    static bool GetBool(std::string_view key, bool defaultValue);
    static void SetBool(std::string_view key, bool value);

    DataManager();

    bool AreSubtitlesEnabled() const { return _areSubtitlesEnabled; }
    void SetAreSubtitlesEnabled(bool value);
    Data::CutscenesData& CutscenesData() { return cutscenesData; }

private:
    bool _areSubtitlesEnabled;
    Data::CutscenesData cutscenesData;
};

}  // namespace VX::Cutscene::Data
