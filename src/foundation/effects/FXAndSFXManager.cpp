#include "foundation/effects/FXAndSFXManager.h"

#include "engine/content/Fields.h"
#include "flow/GameManager.h"
#include "foundation/data/RuntimeDataManager.h"
#include "foundation/sound/SoundInfo.h"
#include "foundation/sound/SoundPlayer.h"

void FXAndSFXPair::Declare(Fields& fields) {
    fields.Optional("soundInfo", soundInfo);
    fields.Required("particlePoolController", particlePoolController);
}

void FXAndSFXPair::Initialize(SceneObject* parentTransform, SoundPlayer* soundPlayer) {
    particlePoolController.Initialize(parentTransform);
    targetSoundPlayer = soundPlayer;
}

FXAndSFXPair::Played FXAndSFXPair::Play(SceneObject* parent, Vec3 localPosition) {
    return {particlePoolController.PlayParticle(parent, localPosition),
            soundInfo ? targetSoundPlayer->Play(soundInfo->Name(), parent, localPosition, 0) : ActiveSoundInfo{}};
}

void FXAndSFXManager::FXAndSoundPairWithName::Declare(Fields& fields) {
    fields.Required("fxName", fxName);
    fields.Required("fxAndSoundPair", fxAndSoundPair);
}

void FXAndSFXManager::Declare(Fields& fields) {
    fields.Add("sfxPlayer", sfxPlayer);
    fields.Add("fxAndSoundPairs", fxAndSoundPairs);
}

void FXAndSFXManager::Initialize() {
    sfxPlayer->Initialize();
    sfxPlayer->ToggleMute(RuntimeDataManager::SFXMuted());
    for (FXAndSoundPairWithName& entry : fxAndSoundPairs) entry.fxAndSoundPair.Initialize(Object(), sfxPlayer);
    RuntimeDataManager::OnSFXMuteToggled.Add(this, &FXAndSFXManager::RuntimeDataManager_OnSFXMuteToggled);
}

void FXAndSFXManager::Dispose() { RuntimeDataManager::OnSFXMuteToggled.RemoveAll(this); }

ActiveSoundInfo FXAndSFXManager::PlaySFX(std::string_view sfxName, SceneObject* parent, Vec3 localPosition,
                                         float fadeInTime) {
    return sfxPlayer->Play(sfxName, parent, localPosition, fadeInTime);
}

void FXAndSFXManager::StopSFX(const ActiveSoundInfo& sfxID) { sfxPlayer->Stop(sfxID); }

FXInfo FXAndSFXManager::PlayFXWithSound(FXName fxName, Vec3 localPosition) {
    return PlayFXWithSound(fxName, GameManager::InstanceTransform(), localPosition);
}

FXInfo FXAndSFXManager::PlayFXWithSound(FXName fxName, SceneObject* parent, Vec3 localPosition) {
    FXAndSFXPair* pair = FindPair(fxName);
    if (!pair) return {fxName};
    const auto [fxID, activeSoundInfo] = pair->Play(parent, localPosition);
    return {fxName, fxID, activeSoundInfo};
}

void FXAndSFXManager::StopFX(const FXInfo& fxInfo) {
    if (FXAndSFXPair* pair = FindPair(fxInfo.FXName)) pair->StopFX(fxInfo.ParticleFXID);
    StopSFX(fxInfo.ActiveSoundInfo);
}

void FXAndSFXManager::StopAllFXAndSFX() {
    sfxPlayer->StopAll();
    for (FXAndSoundPairWithName& entry : fxAndSoundPairs) entry.fxAndSoundPair.StopAllFX();
}

FXAndSFXPair* FXAndSFXManager::FindPair(FXName fxName) {
    for (FXAndSoundPairWithName& entry : fxAndSoundPairs) {
        if (entry.fxName == fxName) return &entry.fxAndSoundPair;
    }
    return nullptr;
}

void FXAndSFXManager::RuntimeDataManager_OnSFXMuteToggled(bool muted) { sfxPlayer->ToggleMute(muted); }
