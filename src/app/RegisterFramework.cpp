/*
 * Registers the framework's classes for language, ads, permissions and the starter, and queues its
 * initialisation on either side of the first scene. What is pushed here only runs later, when the
 * Game constructor goes through the lists.
 */
#include "app/Registration.h"
#include "engine/content/Types.h"
#include "framework/adapters/FrameworkInitializer.h"
#include "framework/adapters/LocalNotificationManager.h"
#include "framework/ads/AdsController.h"
#include "framework/ads/AdsSettings.h"
#include "framework/ads/SampleController.h"
#include "framework/base/ZQBase.h"
#include "framework/base/ZQBaseThreadManager.h"
#include "framework/haptics/AndroidFeedbackConstants.h"
#include "framework/haptics/AndroidVibrator.h"
#include "framework/language/LanguageSnippet.h"
#include "framework/language/UnbrokenWords.h"
#include "framework/language/ZQBaseLanguageFileReader.h"
#include "framework/language/ZQBaseLanguageManager.h"
#include "framework/permissions/ZQPermissionHelperEditor.h"
#include "framework/permissions/ZQPermissionSettings.h"
#include "framework/review/PlatformReviewRequesters.h"
#include "framework/starter/ZQStarter.h"
#include "framework/starter/ZQStarterAnimation.h"

void RegisterFramework(StartupHooks& hooks) {
    Types::Add<LanguageTMPSnippet, LanguageTextSnippet, LocalNotificationManager, ZQ::Base::Language::UnbrokenWords>();
    Types::Add<ZQ::Ads::AdsController, ZQ::Ads::AdsConsentController, ZQ::Ads::Core::AdUnitsManager,
               ZQ::Ads::Core::AdConfigManager, ZQ::Ads::Sample::SampleController>();
    // No platform condition applies here: the editor's pop-ups and the Android settings are
    // registered in every build that includes this layer.
    Types::Add<ZQ::Permissions::Platform::Editor::ZQPermissionEditorRequestPopUp,
               ZQ::Permissions::Platform::Editor::ZQPermissionEditorAppSettingsPopUp,
               ZQ::Permissions::Settings::ZQPermissionAndroidSettings>();
    Types::Add<ZQ::Starter::ZQStarter, ZQ::Starter::ZQStarterAnimation>();

    // Hooks run in the order they are pushed, so the base is initialised before the translator,
    // haptics and review hooks that follow. All five are done before the first scene starts to
    // load.
    hooks.beforeFirstScene.push_back(ZQ::Base::ZQBase::InitializeBase);
    hooks.beforeFirstScene.push_back(ZQ::Base::Language::ZQBaseLanguageManager::InstallTranslator);
    hooks.beforeFirstScene.push_back(ZQ::Haptics::AndroidFeedbackConstants::Initialize);
    hooks.beforeFirstScene.push_back(ZQ::Haptics::AndroidVibrator::Initialize);
    hooks.beforeFirstScene.push_back(ZQ::StoreReviewRequester::Android::AndroidReviewRequester::Initialize);
    // These two wait until LoadFirstScene has returned, and then run ahead of the flow layer's
    // debug options.
    hooks.afterFirstScene.push_back(ZQ::Base::ZQBaseThreadManager::Initialize);
    hooks.afterFirstScene.push_back(FrameworkInitializer::InitializeModules);
    // Returns its mistakes as a list, which is joined with those of the other checks. It runs only
    // with `checksContent`, and does so even when the startup hooks are off.
    hooks.contentChecks.push_back(ZQ::Base::Language::Services::ZQBaseLanguageFileReader::FindMistakes);
}
