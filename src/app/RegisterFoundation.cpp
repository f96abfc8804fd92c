#include "app/Registration.h"
#include "engine/content/Types.h"
#include "foundation/pools/ParticleFX.h"
#include "foundation/pools/PooledParticle.h"
#include "foundation/settings/GlobalSettings.h"
#include "foundation/settings/LevelSettings.h"
#include "foundation/settings/SettingsConnector.h"
#include "foundation/sound/GlobalMusicManager.h"
#include "foundation/sound/SoundPlayer.h"
#include "foundation/utilities/ObjectPropertyFader.h"
#include "foundation/utilities/ProjectionUtil.h"

void RegisterFoundation(StartupHooks&) {
    Types::Add<GlobalMusicManager, SoundInfo, SoundList, SoundPlayer>();
    Types::Add<SettingsConnector, GlobalSettings, LevelSettings>();
    Types::Add<PooledObject, PooledSound, PooledParticle, ParticleFX>();
    Types::Add<ObjectPropertyFader, ProjectionUtil>();
}
