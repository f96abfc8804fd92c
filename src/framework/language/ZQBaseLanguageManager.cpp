/*
 * Keeps the dictionaries of the loaded modules and answers look-ups from them. A request stores
 * its callback and starts a background read; when the read completes, the dictionaries enter
 * `modules`, and only then are the callback and the events run. An entry in `modules` is what
 * marks a module as loaded. Until the game's own module has one, the installed translator uses a
 * dictionary that it reads on the spot. The language is chosen in the constructor, which also sets
 * up the text layout.
 */
#include "framework/language/ZQBaseLanguageManager.h"

#include "engine/content/Node.h"
#include "engine/core/Log.h"
#include "engine/core/Translation.h"
#include "engine/ui/Typesetter.h"
#include "framework/base/ZQBase.h"
#include "framework/language/UnbrokenWords.h"
#include "framework/language/ZQBaseLanguageChecker.h"
#include "framework/language/ZQBaseLanguageTagToName.h"

namespace ZQ::Base::Language {
namespace {

PerRun<ZQBaseLanguageManager> instance;

// The switch has no default, so that a compiler can warn of a member added without a tag. The
// return after it serves only values outside the enum.
std::string_view TagOf(ZQBaseLanguage language) {
    using Tags = ZQBaseLanguageTagToName;
    switch (language) {
        case ZQBaseLanguage::ChineseSimplified: return Tags::ChineseSimplified;
        case ZQBaseLanguage::ChineseTraditional: return Tags::ChineseTraditional;
        case ZQBaseLanguage::Danish: return Tags::Danish;
        case ZQBaseLanguage::Dutch: return Tags::Dutch;
        case ZQBaseLanguage::English: return Tags::English;
        case ZQBaseLanguage::EnglishAU: return Tags::EnglishAU;
        case ZQBaseLanguage::EnglishGB: return Tags::EnglishGB;
        case ZQBaseLanguage::Finnish: return Tags::Finnish;
        case ZQBaseLanguage::French: return Tags::French;
        case ZQBaseLanguage::German: return Tags::German;
        case ZQBaseLanguage::Indonesian: return Tags::Indonesian;
        case ZQBaseLanguage::Italian: return Tags::Italian;
        case ZQBaseLanguage::Japanese: return Tags::Japanese;
        case ZQBaseLanguage::Korean: return Tags::Korean;
        case ZQBaseLanguage::Portuguese: return Tags::Portuguese;
        case ZQBaseLanguage::Russian: return Tags::Russian;
        case ZQBaseLanguage::Spanish: return Tags::Spanish;
        case ZQBaseLanguage::Swedish: return Tags::Swedish;
        case ZQBaseLanguage::Turkish: return Tags::Turkish;
        // ZQBaseLanguageTagToName has no constants for Polish and Arabic, so their tags are
        // written out here.
        case ZQBaseLanguage::Polish: return "pl";
        case ZQBaseLanguage::Arabic: return "ar";
    }
    return Tags::English;
}

std::string LookUp(const LanguageDictionary& dictionary, std::string_view text) {
    const auto entry = dictionary.find(text);
    return entry != dictionary.end() ? entry->second : std::string(text);
}

}  // namespace

ZQBaseLanguageManager* ZQBaseLanguageManager::Instance() { return &*instance; }

void ZQBaseLanguageManager::InstallTranslator() {
    // The lambda is mutable because it fills `early` at the first text that needs it and keeps it
    // for later ones. A read that finds nothing still gives a dictionary, though an empty one, so
    // the file is not read again for each text.
    SetTranslator([early = std::optional<LanguageDictionary>()](std::string_view text) mutable {
        ZQBaseLanguageManager* manager = Instance();
        if (manager->IsModuleLanguageLoaded(GameLanguageModule))
            return manager->GetModuleLocalizedText(GameLanguageModule, text);

        // The consent form opens in the very first frame, before the module has loaded.
        if (!early) early = manager->languageFileReader.ReadNow(GameLanguageModule, manager->Language());
        return LookUp(*early, text);
    });
}

ZQBaseLanguageManager::ZQBaseLanguageManager() : language(Services::ZQBaseLanguageChecker::GetLanguage()) {
    LayOutTextsIn(language);
}

void ZQBaseLanguageManager::LayOutTextsIn(ZQBaseLanguage language) {
    // Texts are laid out by the rules of their language, and Chinese characters take its forms.
    std::vector<std::string> unbrokenWords;
    // A list that cannot be loaded costs only the unbroken words: the vector stays empty and the
    // language is still set below.
    try {
        unbrokenWords = UnbrokenWords::Load()->Of(language);
    } catch (const ContentError& error) {  // which the start-up check of the content reports
        Log::Error("Lines may split the game's own words: {}", error.what());
    }
    Typesetter::SetLanguage(TagOf(language), std::move(unbrokenWords));
}

void ZQBaseLanguageManager::LoadModuleLanguage(const std::string& moduleKey, std::function<void()> onComplete) {
    // This check has to come before the one for a running read, because the reader still counts
    // the module as being read while its completion runs. A callback that asks for the same module
    // again is therefore answered at once.
    if (IsModuleLanguageLoaded(moduleKey)) {
        if (onComplete) onComplete();
        return;
    }

    // Stored before the running read is checked for, so a second request made meanwhile starts no
    // read, but its callback is the one that will run. An empty callback replaces an earlier one
    // too.
    languageLoadCallbackLookup[moduleKey] = std::move(onComplete);
    if (languageFileReader.IsReadingLanguageFile(moduleKey)) return;
    // The bound `this` is called only while the reader, a member of this manager, still exists:
    // the read's routine checks its Ref first.
    languageFileReader.ReadLanguageFile(
        moduleKey, language, std::bind_front(&ZQBaseLanguageManager::HandleOnLoadModuleLanguageComplete, this));
}

std::string ZQBaseLanguageManager::GetModuleLocalizedText(std::string_view moduleKey, std::string_view text,
                                                          bool isCustom) const {
    // An unknown module gives the text back. With `isCustom` only the custom dictionary is
    // searched: a text missing there comes back as it is, even if the main one translates it.
    const auto loaded = modules.find(moduleKey);
    if (loaded == modules.end()) return std::string(text);
    return LookUp(isCustom ? loaded->second.custom : loaded->second.main, text);
}

void ZQBaseLanguageManager::HandleOnLoadModuleLanguageComplete(const std::string& moduleKey,
                                                               Services::ModuleDictionaries dictionaries) {
    // Comes first, so that the callback and the listeners already get translated texts.
    modules[moduleKey] = std::move(dictionaries);
    // The callback may request another module: inserting into a std::map leaves this reference
    // valid.
    if (const auto& onComplete = languageLoadCallbackLookup[moduleKey]) onComplete();

    ZQBaseActionCleaner::CleanAction(OnModuleLanguageLoaded);
    OnModuleLanguageLoaded(moduleKey);
    OnTranslationsLoaded();
}

}  // namespace ZQ::Base::Language
