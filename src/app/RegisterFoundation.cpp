/*
 * Registers the shared classes for sound, settings, pooled objects, effects and screen utilities,
 * and leaves the startup hooks alone.
 */
#include "app/Registration.h"
#include "engine/content/Types.h"
#include "foundation/effects/FXAndSFXManager.h"
#include "foundation/pools/ParticleFX.h"
#include "foundation/pools/PooledParticle.h"
#include "foundation/settings/GlobalSettings.h"
#include "foundation/settings/LevelSettings.h"
#include "foundation/settings/SettingsConnector.h"
#include "foundation/sound/GlobalMusicManager.h"
#include "foundation/sound/SoundPlayer.h"
#include "foundation/utilities/FPSCounterOverlay.h"
#include "foundation/utilities/FPSReadOut.h"
#include "foundation/utilities/ObjectPropertyFader.h"
#include "foundation/utilities/ProjectionUtil.h"
#include "foundation/utilities/SafeAreaScaler.h"

void RegisterFoundation(StartupHooks&) {
    // SoundInfo and SoundList are registered beside the players of sound, as classes of their own.
    Types::Add<GlobalMusicManager, SoundInfo, SoundList, SoundPlayer>();
    Types::Add<SettingsConnector, GlobalSettings, LevelSettings>();
    // The general PooledObject is registered together with the pooled sound and particle classes,
    // not in place of them.
    Types::Add<PooledObject, PooledSound, PooledParticle, ParticleFX, FXAndSFXManager>();
    Types::Add<SafeAreaScaler, FPSCounterOverlay, KNCommon::FPSReadOut, ObjectPropertyFader, ProjectionUtil>();
}
