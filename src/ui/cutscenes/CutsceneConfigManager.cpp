/*
 * Declares which film belongs to a level and which subtitles belong to a film, and looks both up.
 * A caller first gets the film by its level index, then asks it for the text in a language.
 */
#include "ui/cutscenes/CutsceneConfigManager.h"

#include <fmt/core.h>

#include "engine/content/Fields.h"
#include "engine/content/Utf8.h"
#include "framework/language/LanguageChoice.h"

namespace VX::Cutscene::Configuration {

void SubtitlesConfig::Declare(Fields& fields) {
    fields.Required("language", Language);
    fields.Add("subtitles", Subtitles);
    fields.Check("subtitles", [this] {
        // An entry with no subtitle file skips the scan. Otherwise the message names the file and
        // the first bad line.
        const std::optional<int> line = Subtitles ? FindLineOfInvalidUtf8(Subtitles->Text()) : std::nullopt;
        return line ? fmt::format("'{}' is not UTF-8 from its line {} on", Subtitles->Path(), *line) : "";
    });
}

void CutsceneConfig::Declare(Fields& fields) {
    fields.Required("levelIndex", LevelIndex);
    fields.Required("videoClip", VideoClip);
    fields.Add("subtitles", Subtitles);
}

std::string_view CutsceneConfig::GetSubtitlesForLanguage(ZQ::Base::Language::ZQBaseLanguage language,
                                                         bool& isRightToLeftText) const {
    const SubtitlesConfig* entry = ChooseForLanguage(Subtitles, language, isRightToLeftText);
    // With no entry to choose, the caller gets an empty view and no error.
    return entry ? entry->Subtitles->Text() : std::string_view();
}

void CutsceneConfigManager::Declare(Fields& fields) { fields.Add("_cutscenes", _cutscenes); }

const CutsceneConfig* CutsceneConfigManager::TryGetCutsceneData(int levelIndex) const {
    // If two entries share a level index, the first one is used.
    const auto found = std::ranges::find(_cutscenes, levelIndex, &CutsceneConfig::LevelIndex);
    // The pointer leads into the list itself, so it is valid as long as this asset lives and the
    // list is unchanged.
    return found == _cutscenes.end() ? nullptr : &*found;
}

}  // namespace VX::Cutscene::Configuration
