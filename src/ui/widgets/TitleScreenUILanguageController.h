#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "framework/language/ZQBaseLanguage.h"

// Picks the logo for the player's language. A language without an entry keeps the authored one.
class TitleScreenUILanguageController final : public Component {
public:
    struct LogoLanguagePair {
        ZQ::Base::Language::ZQBaseLanguage targetLanguage = ZQ::Base::Language::ZQBaseLanguage::English;
        Sprite targetSprite;
        Vec3 targetSpriteScale{1};

        void Declare(Fields& fields);
    };

    void Declare(Fields& fields) override;
    void UpdateLogoLanguage();

private:
    std::vector<LogoLanguagePair> logoLanguagePairs;
    Ref<Image> logoImage;
};
