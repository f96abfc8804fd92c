/*
 * Gives a ship group's explosions their particles and sound, in the style set for one player.
 * Initialize fills a particle pool and a sound player from that player's entry, and must run
 * before Play, which draws on both. The pool and the sound list share one size limit. When the
 * pool reports that its particles are over, the manager passes that on with itself as the
 * argument. Dispose undoes the subscriptions and destroys the object.
 */
#include "battle/groups/SpaceshipGroupFXAndSFXManager.h"

#include "battle/players/PerPlayer.h"
#include "engine/content/Fields.h"
#include "flow/GameManager.h"
#include "foundation/data/RuntimeDataManager.h"
#include "foundation/sound/SoundList.h"
#include "foundation/sound/SoundPlayer.h"

void SpaceshipGroupFXAndSFXManager::ExplosionFXAndSoundPair::Declare(Fields& fields) {
    fields.Required("playerName", playerName);
    fields.Add("soundList", soundList);
    // Its first sound is the one played, so a list without sounds would fail only once a group is made.
    fields.Check(
        "soundList", [this] { return !soundList || !soundList->Sounds().empty(); },
        "has no sounds, but its first is the one that the ships explode with");
    fields.Add("explosionFX", explosionFX);
}

void SpaceshipGroupFXAndSFXManager::Declare(Fields& fields) {
    fields.Add("sfxPlayer", sfxPlayer);
    fields.Add("fxStartingAmount", fxStartingAmount);
    fields.Add("fxAndSFXPoolSize", fxAndSFXPoolSize);
    fields.Add("explosionFxAndSoundPairs", explosionFxAndSoundPairs);
    // Initialize dereferences the entry it finds for its player, so the list must cover the
    // players.
    fields.Check("explosionFxAndSoundPairs", [&] { return FindMissingPlayer(explosionFxAndSoundPairs); });
}

void SpaceshipGroupFXAndSFXManager::Initialize(PlayerName playerName) {
    Object()->SetParent(GameManager::InstanceTransform(), Keep::LocalPose);
    const ExplosionFXAndSoundPair* style = FindPlayerEntry(explosionFxAndSoundPairs, playerName);

    particlePoolController.SetPooledObject(style->explosionFX);
    particlePoolController.SetStartingAmount(fxStartingAmount);
    particlePoolController.SetMaxPoolSize(fxAndSFXPoolSize);
    particlePoolController.Initialize(Object());
    particlePoolController.OnAllParticlesComplete.Add(this, [this] { OnAllFXComplete(this); });

    SoundList* soundList = style->soundList.Instantiate(sfxPlayer->Object());
    soundList->SetPoolSize(fxAndSFXPoolSize);
    explosionSoundName = soundList->GetSoundInfoByIndex(0)->Name();
    sfxPlayer->Initialize({soundList});
    // The event reports later changes, so the present setting has to be applied once by hand.
    sfxPlayer->ToggleMute(RuntimeDataManager::SFXMuted());
    RuntimeDataManager::OnSFXMuteToggled.Add(sfxPlayer.Get(), &SoundPlayer::ToggleMute);
}

void SpaceshipGroupFXAndSFXManager::Dispose() {
    // The listener goes first, so that emptying the pool cannot raise OnAllFXComplete on a manager
    // about to be destroyed.
    particlePoolController.OnAllParticlesComplete.RemoveAll(this);
    particlePoolController.DestroyAllObjectsInPool();
    sfxPlayer->StopAll();
    // The subscription was made under the sound player, not under this object, so it is removed by
    // the same key.
    RuntimeDataManager::OnSFXMuteToggled.RemoveAll(sfxPlayer);
    Object()->Destroy();
}

void SpaceshipGroupFXAndSFXManager::Play(Vec3 localPosition) {
    // Running out is the normal way to limit a big blast, and not worth the pool's warning.
    if (particlePoolController.CanHandOut()) particlePoolController.PlayParticle(Object(), localPosition);
    // The sound is requested even when the particle pool has run out.
    sfxPlayer->Play(explosionSoundName, Object(), localPosition, 0);
}

void SpaceshipGroupFXAndSFXManager::Stop() {
    particlePoolController.DeactivateAllActiveInPool();
    sfxPlayer->StopAll();
}
