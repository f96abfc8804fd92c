/*
 * Looks up the current language in the authored list and applies that entry's sprite and scale. It
 * does so when called and does not follow later changes of language by itself.
 */
#include "ui/widgets/TitleScreenUILanguageController.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "framework/language/ZQBaseLanguageManager.h"

void TitleScreenUILanguageController::LogoLanguagePair::Declare(Fields& fields) {
    fields.Add("targetLanguage", targetLanguage);
    fields.Required("targetSprite", targetSprite);
    fields.Add("targetSpriteScale", targetSpriteScale);
}

void TitleScreenUILanguageController::Declare(Fields& fields) {
    fields.Add("logoLanguagePairs", logoLanguagePairs);
    fields.Add("logoImage", logoImage);
}

void TitleScreenUILanguageController::UpdateLogoLanguage() {
    const auto language = ZQ::Base::Language::ZQBaseLanguageManager::Instance()->Language();
    // The first match wins, so a second entry for the same language has no effect.
    const auto pair = std::ranges::find(logoLanguagePairs, language, &LogoLanguagePair::targetLanguage);
    if (pair == logoLanguagePairs.end()) return;

    logoImage->SetSprite(pair->targetSprite);
    // Each sprite has its own scale, so the two change together.
    logoImage->Object()->SetLocalScale(pair->targetSpriteScale);
}
