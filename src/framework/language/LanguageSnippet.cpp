/*
 * Replaces the text on its object with the translation the language manager gives for its module.
 * If the module is loaded when the snippet starts, this happens at once; otherwise the snippet
 * subscribes and waits for the event.
 */
#include "framework/language/LanguageSnippet.h"

#include "engine/content/Fields.h"
#include "engine/ui/TextBlock.h"
#include "framework/language/ZQBaseLanguageManager.h"

namespace ZQ::Base::Language {

void ZQBaseLanguageSnippet::Declare(Fields& fields) {
    fields.Add("isCustomLocalization", isCustomLocalization);
    fields.Add("autoLocalize", autoLocalize);
}

void ZQBaseLanguageSnippet::Localize() {
    if (auto* text = Object()->Get<TextBlock>()) {
        // The current text is read as the key before the result overwrites it.
        text->SetText(ZQBaseLanguageManager::Instance()->GetModuleLocalizedText(GetModuleKey(), text->String(),
                                                                                isCustomLocalization));
    }
}

void ZQBaseLanguageSnippet::Start() {
    if (!autoLocalize) return;
    ZQBaseLanguageManager* manager = ZQBaseLanguageManager::Instance();
    if (manager->IsModuleLanguageLoaded(GetModuleKey())) {
        Localize();
    } else {
        manager->OnModuleLanguageLoaded.Add(this, &ZQBaseLanguageSnippet::OnModuleLanguageLoaded);
    }
}

void ZQBaseLanguageSnippet::OnModuleLanguageLoaded(const std::string& moduleKey) {
    // The event names the module that has loaded, and news of other modules is passed over.
    if (moduleKey == GetModuleKey()) Localize();
}

}  // namespace ZQ::Base::Language

std::string_view LanguageTMPSnippet::GetModuleKey() const { return GameLanguageModule; }
std::string_view LanguageTextSnippet::GetModuleKey() const { return GameLanguageModule; }
