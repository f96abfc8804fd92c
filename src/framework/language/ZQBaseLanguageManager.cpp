#include "framework/language/ZQBaseLanguageManager.h"

#include "engine/core/Translation.h"
#include "framework/base/ZQBase.h"
#include "framework/language/ZQBaseLanguageChecker.h"

namespace ZQ::Base::Language {
namespace {

PerRun<ZQBaseLanguageManager> instance;

}  // namespace

ZQBaseLanguageManager* ZQBaseLanguageManager::Instance() { return &*instance; }

void ZQBaseLanguageManager::InstallTranslator() {
    SetTranslator([](std::string_view text) { return Instance()->GetModuleLocalizedText(GameLanguageModule, text); });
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

    const LanguageDictionary& dictionary = isCustom ? loaded->second.custom : loaded->second.main;
    const auto entry = dictionary.find(text);
    return entry != dictionary.end() ? entry->second : std::string(text);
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
