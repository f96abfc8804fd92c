#include "framework/language/ZQBaseLanguageFileReader.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Content.h"
#include "engine/content/Utf8.h"
#include "engine/core/Log.h"
#include "framework/base/ZQBaseTask.h"

namespace ZQ::Base::Language::Services {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view LanguageFileDirectory = "/Language/";
constexpr std::string_view LanguageFileCustom = "Custom";
constexpr std::string_view LanguageFileExtension = ".po";

// The thread needs a small part of one frame. Its result is collected after a fixed number of frames, not as soon as
// it is there, so that a scripted run repeats exactly however the threads are scheduled.
constexpr int FramesToParse = 2;

// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::string& fullPath) {
    std::error_code error;
    if (!fs::is_regular_file(fullPath, error)) return std::nullopt;
    const std::uintmax_t size = fs::file_size(fullPath, error);
    if (error) return std::nullopt;
    std::string text(size, '\0');
    std::ifstream file(fullPath, std::ios::binary);
    if (!file.read(text.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return text;
}

// Logs what it cannot read with the file and line, as errors, so that a test or a playtest fails on it, unless
// another read of the same file reports it.
LanguageDictionary ParseFile(const std::optional<std::string>& fullPath, bool isReported = true) {
    LanguageDictionary dictionary;
    if (!fullPath) return dictionary;

    const std::optional<std::string> text = ReadFile(*fullPath);
    if (!text) {
        if (isReported) Log::Error("{}: the file cannot be read", *fullPath);
        return dictionary;
    }
    const std::vector<LanguageFileProblem> problems = ParseLanguageText(*text, dictionary);
    if (!isReported) return dictionary;
    for (const LanguageFileProblem& problem : problems) {
        const std::string place = problem.line > 0 ? fmt::format("{}:{}", *fullPath, problem.line) : *fullPath;
        if (problem.isNote) {
            Log::Warning("{}: {}", place, problem.message);
        } else {
            Log::Error("{}: {}", place, problem.message);
        }
    }
    return dictionary;
}

// Runs on the read's own thread, and so touches nothing but its arguments.
ModuleDictionaries ParseFiles(const std::optional<std::string>& mainFile, const std::optional<std::string>& customFile,
                              bool isMainReported) {
    if (!mainFile) return {};
    return {ParseFile(mainFile, isMainReported), ParseFile(customFile)};
}

}  // namespace

std::string ZQBaseLanguageFileReader::GetLanguageFilePath(const std::string& moduleKey, ZQBaseLanguage language,
                                                          bool isCustom) {
    return fmt::format("{}{}{}{}{}", moduleKey, LanguageFileDirectory, EnumName(language),
                       isCustom ? LanguageFileCustom : "", LanguageFileExtension);
}

LanguageDictionary ZQBaseLanguageFileReader::ReadNow(const std::string& moduleKey, ZQBaseLanguage language) {
    // Whichever of the two reads of the main file comes first reports what it cannot read.
    const bool isReported = !IsReadingLanguageFile(moduleKey);
    if (isReported) readEarly.insert(moduleKey);
    return ParseFile(Content::FullPath(GetLanguageFilePath(moduleKey, language, false)), isReported);
}

std::vector<std::string> ZQBaseLanguageFileReader::FindMistakes() {
    std::vector<std::string> mistakes;
    for (const std::string& path : Content::List("", LanguageFileExtension)) {
        const std::optional<int> line = FindLineOfInvalidUtf8(Content::ReadText(path).value_or(""));
        if (line) mistakes.push_back(fmt::format("{}:{}: is not UTF-8 from this line on", path, *line));
    }
    return mistakes;
}

void ZQBaseLanguageFileReader::ReadLanguageFile(const std::string& moduleKey, ZQBaseLanguage language,
                                                Completion onComplete) {
    readTasksLookup[moduleKey] =
        std::make_shared<ZQBaseTask>(ReadLanguageFileRoutine(this, moduleKey, language, std::move(onComplete)));
}

Routine ZQBaseLanguageFileReader::ReadLanguageFileRoutine(Ref<ZQBaseLanguageFileReader> reader, std::string moduleKey,
                                                          ZQBaseLanguage language, Completion onComplete) {
    const bool isMainReported = reader && !reader->readEarly.contains(moduleKey);
    // If the game quits meanwhile, destroying the future waits for its thread.
    std::future<ModuleDictionaries> parsed =
        std::async(std::launch::async, ParseFiles, Content::FullPath(GetLanguageFilePath(moduleKey, language, false)),
                   Content::FullPath(GetLanguageFilePath(moduleKey, language, true)), isMainReported);
    co_await Wait::Frames(FramesToParse);

    if (reader && onComplete) onComplete(moduleKey, parsed.get());
    if (reader) reader->readTasksLookup.erase(moduleKey);
}

}  // namespace ZQ::Base::Language::Services
