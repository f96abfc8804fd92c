#include "framework/language/ZQBaseLanguageManager.h"

#include "engine/core/Translation.h"
#include "framework/base/ZQBase.h"
#include "framework/language/ZQBaseLanguageChecker.h"

namespace ZQ::Base::Language {
namespace {

PerRun<ZQBaseLanguageManager> instance;

std::string LookUp(const LanguageDictionary& dictionary, std::string_view text) {
    const auto entry = dictionary.find(text);
    return entry != dictionary.end() ? entry->second : std::string(text);
}

}  // namespace

ZQBaseLanguageManager* ZQBaseLanguageManager::Instance() { return &*instance; }

void ZQBaseLanguageManager::InstallTranslator() {
    SetTranslator([early = std::optional<LanguageDictionary>()](std::string_view text) mutable {
        const ZQBaseLanguageManager* manager = Instance();
        if (manager->IsModuleLanguageLoaded(GameLanguageModule))
            return manager->GetModuleLocalizedText(GameLanguageModule, text);

        // The consent form opens in the very first frame, before the module has loaded.
        if (!early) early = Services::ZQBaseLanguageFileReader::ReadNow(GameLanguageModule, manager->Language());
        return LookUp(*early, text);
    });
}

ZQBaseLanguageManager::ZQBaseLanguageManager() : language(Services::ZQBaseLanguageChecker::GetLanguage()) {}

void ZQBaseLanguageManager::LoadModuleLanguage(const std::string& moduleKey, std::function<void()> onComplete) {
    if (IsModuleLanguageLoaded(moduleKey)) {
        if (onComplete) onComplete();
        return;
    }

    languageLoadCallbackLookup[moduleKey] = std::move(onComplete);
    if (languageFileReader.IsReadingLanguageFile(moduleKey)) return;
    languageFileReader.ReadLanguageFile(
        moduleKey, language, std::bind_front(&ZQBaseLanguageManager::HandleOnLoadModuleLanguageComplete, this));
}

std::string ZQBaseLanguageManager::GetModuleLocalizedText(std::string_view moduleKey, std::string_view text,
                                                          bool isCustom) const {
    const auto loaded = modules.find(moduleKey);
    if (loaded == modules.end()) return std::string(text);
    return LookUp(isCustom ? loaded->second.custom : loaded->second.main, text);
}

void ZQBaseLanguageManager::HandleOnLoadModuleLanguageComplete(const std::string& moduleKey,
                                                               Services::ModuleDictionaries dictionaries) {
    modules[moduleKey] = std::move(dictionaries);
    if (const auto& onComplete = languageLoadCallbackLookup[moduleKey]) onComplete();

    ZQBaseActionCleaner::CleanAction(OnModuleLanguageLoaded);
    OnModuleLanguageLoaded(moduleKey);
    OnTranslationsLoaded();
}

}  // namespace ZQ::Base::Language
