#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace ZQ::Base::Language {

// Replaces the text on its object, a Text or a Text3D, with its translation. The authored text is the key.
//
//     autoLocalize           true: do so when it starts, or as soon as the module has loaded; else on Localize only
//     isCustomLocalization   true: look in the module's custom dictionary
class ZQBaseLanguageSnippet : public Component {
public:
    void Declare(Fields& fields) override;

    virtual std::string_view GetModuleKey() const = 0;
    bool IsCustomLocalization() const { return isCustomLocalization; }
    // Looks up the text as it stands now. Does nothing on an object without one.
    virtual void Localize();

protected:
    void Start() override;
    virtual void OnModuleLanguageLoaded(const std::string& moduleKey);

private:
    bool isCustomLocalization = false;
    bool autoLocalize = false;
};

// One kind of text component serves both for rich and for plain text, so these two do the same.
class ZQBaseLanguageTMPSnippet : public ZQBaseLanguageSnippet {};
class ZQBaseLanguageTextSnippet : public ZQBaseLanguageSnippet {};

}  // namespace ZQ::Base::Language

class LanguageTMPSnippet final : public ZQ::Base::Language::ZQBaseLanguageTMPSnippet {
public:
    std::string_view GetModuleKey() const override;
};

class LanguageTextSnippet final : public ZQ::Base::Language::ZQBaseLanguageTextSnippet {
public:
    std::string_view GetModuleKey() const override;
};
