#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/Routine.h"
#include "framework/language/LanguageDictionary.h"
#include "framework/language/ZQBaseLanguage.h"

namespace ZQ::Base {
class ZQBaseTask;
}

namespace ZQ::Base::Language::Services {

struct ModuleDictionaries {
    LanguageDictionary main;
    LanguageDictionary custom;
};

// Reads and parses a module's translation files on a thread of their own and hands the dictionaries over on the main
// thread, in a later frame. A read completes whatever the files hold; without a main file both dictionaries are empty.
class ZQBaseLanguageFileReader final : public Tracked {
public:
    using Completion = std::function<void(const std::string& moduleKey, ModuleDictionaries)>;

    // Relative to the content folder.
    static std::string GetLanguageFilePath(const std::string& moduleKey, ZQBaseLanguage language, bool isCustom);

    // The main dictionary, read on the calling thread, for a text that cannot wait. What it cannot read is reported
    // by this read or by the module's read in the background, not by both.
    LanguageDictionary ReadNow(const std::string& moduleKey, ZQBaseLanguage language);

    // Each translation file of the content that is not UTF-8, worded "file:line: what is wrong", for the start-up
    // check: any other byte would be drawn as a box.
    static std::vector<std::string> FindMistakes();

    // No read of that module may be running.
    void ReadLanguageFile(const std::string& moduleKey, ZQBaseLanguage language, Completion onComplete);
    bool IsReadingLanguageFile(const std::string& moduleKey) const { return readTasksLookup.contains(moduleKey); }

private:
    static Routine ReadLanguageFileRoutine(Ref<ZQBaseLanguageFileReader> reader, std::string moduleKey,
                                           ZQBaseLanguage language, Completion onComplete);

    std::map<std::string, std::shared_ptr<ZQBaseTask>> readTasksLookup;
    std::set<std::string> readEarly;  // the modules whose main file ReadNow has reported
};

}  // namespace ZQ::Base::Language::Services
