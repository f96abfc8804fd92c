#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "framework/language/ZQBaseLanguage.h"
#include "framework/language/ZQBaseLanguageFileReader.h"

// The module that holds all of the game's own texts.
inline constexpr const char* GameLanguageModule = "Vexarion";

namespace ZQ::Base::Language {

// Gives texts in the device's language, which is determined once in a run. A module is one body of texts, with a main
// and a custom dictionary. The English source text is the key, and comes back unchanged while there is no translation.
class ZQBaseLanguageManager final : public Tracked {
public:
    static ZQBaseLanguageManager* Instance();
    // Start-up hook: makes Translate look in the game's module, also before that has loaded.
    static void InstallTranslator();

    Event<const std::string&> OnModuleLanguageLoaded;  // the module's key; raised after the requester's own callback

    ZQBaseLanguageManager();

    // Has the text layout follow the rules of the language, and keep the game's own words in it whole.
    static void LayOutTextsIn(ZQBaseLanguage language);

    ZQBaseLanguage Language() const { return language; }

    // Reads the module in the background, once. `onComplete` runs at once if it is loaded already; otherwise it takes
    // the place of an earlier requester's.
    void LoadModuleLanguage(const std::string& moduleKey, std::function<void()> onComplete = nullptr);
    bool IsModuleLanguageLoaded(std::string_view moduleKey) const { return modules.contains(moduleKey); }
    std::string GetModuleLocalizedText(std::string_view moduleKey, std::string_view text, bool isCustom = false) const;

private:
    void HandleOnLoadModuleLanguageComplete(const std::string& moduleKey, Services::ModuleDictionaries dictionaries);

    ZQBaseLanguage language;
    std::map<std::string, Services::ModuleDictionaries, std::less<>> modules;
    std::map<std::string, std::function<void()>> languageLoadCallbackLookup;
    Services::ZQBaseLanguageFileReader languageFileReader;
};

}  // namespace ZQ::Base::Language
