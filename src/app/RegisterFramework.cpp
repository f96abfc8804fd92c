#include "app/Registration.h"
#include "engine/content/Types.h"
#include "framework/base/ZQBase.h"
#include "framework/base/ZQBaseThreadManager.h"
#include "framework/haptics/AndroidVibrator.h"
#include "framework/language/LanguageSnippet.h"
#include "framework/language/ZQBaseLanguageManager.h"

void RegisterFramework(StartupHooks& hooks) {
    Types::Add<LanguageTMPSnippet, LanguageTextSnippet>();

    hooks.beforeFirstScene.push_back(ZQ::Base::ZQBase::InitializeBase);
    hooks.beforeFirstScene.push_back(ZQ::Base::Language::ZQBaseLanguageManager::InstallTranslator);
    hooks.beforeFirstScene.push_back(ZQ::Haptics::AndroidVibrator::Initialize);
    hooks.afterFirstScene.push_back(ZQ::Base::ZQBaseThreadManager::Initialize);
}
