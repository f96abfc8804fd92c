#include "framework/language/ZQBaseLanguageFileReader.h"

#include <fstream>
#include <future>
#include <sstream>

#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "framework/base/ZQBaseTask.h"

namespace ZQ::Base::Language::Services {
namespace {

constexpr std::string_view LanguageFileDirectory = "/Language/";
constexpr std::string_view LanguageFileCustom = "Custom";
constexpr std::string_view LanguageFileExtension = ".po";

// The thread needs a small part of one frame. Its result is collected after a fixed number of frames, not as soon as
// it is there, so that a scripted run repeats exactly however the threads are scheduled.
constexpr int FramesToParse = 2;

LanguageDictionary ParseFile(const std::optional<std::string>& fullPath) {
    LanguageDictionary dictionary;
    if (!fullPath) return dictionary;

    std::ostringstream text;
    text << std::ifstream(*fullPath, std::ios::binary).rdbuf();
    if (const int skipped = ParseLanguageText(text.view(), dictionary)) {
        Log::Warning("{}: skipped {} malformed or repeated entries", *fullPath, skipped);
    }
    return dictionary;
}

// Runs on the read's own thread, and so touches nothing but its arguments.
ModuleDictionaries ParseFiles(const std::optional<std::string>& mainFile,
                              const std::optional<std::string>& customFile) {
    if (!mainFile) return {};
    return {ParseFile(mainFile), ParseFile(customFile)};
}

}  // namespace

std::string ZQBaseLanguageFileReader::GetLanguageFilePath(const std::string& moduleKey, ZQBaseLanguage language,
                                                          bool isCustom) {
    return fmt::format("{}{}{}{}{}", moduleKey, LanguageFileDirectory, EnumName(language),
                       isCustom ? LanguageFileCustom : "", LanguageFileExtension);
}

LanguageDictionary ZQBaseLanguageFileReader::ReadNow(const std::string& moduleKey, ZQBaseLanguage language) {
    return ParseFile(Content::FullPath(GetLanguageFilePath(moduleKey, language, false)));
}

void ZQBaseLanguageFileReader::ReadLanguageFile(const std::string& moduleKey, ZQBaseLanguage language,
                                                Completion onComplete) {
    readTasksLookup[moduleKey] =
        std::make_shared<ZQBaseTask>(ReadLanguageFileRoutine(this, moduleKey, language, std::move(onComplete)));
}

Routine ZQBaseLanguageFileReader::ReadLanguageFileRoutine(Ref<ZQBaseLanguageFileReader> reader, std::string moduleKey,
                                                          ZQBaseLanguage language, Completion onComplete) {
    // If the game quits meanwhile, destroying the future waits for its thread.
    std::future<ModuleDictionaries> parsed =
        std::async(std::launch::async, ParseFiles, Content::FullPath(GetLanguageFilePath(moduleKey, language, false)),
                   Content::FullPath(GetLanguageFilePath(moduleKey, language, true)));
    co_await Wait::Frames(FramesToParse);

    if (reader && onComplete) onComplete(moduleKey, parsed.get());
    if (reader) reader->readTasksLookup.erase(moduleKey);
}

}  // namespace ZQ::Base::Language::Services
