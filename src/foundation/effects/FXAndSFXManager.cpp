/*
 * Plays named effects, each a pooled particle with an optional sound, and loose sounds as well,
 * all through one shared SoundPlayer. Content declares the pairs, and Initialize must run before
 * anything is played, since it gives each pair its parent object and the player. PlayFXWithSound
 * finds the pair by name and returns an FXInfo, which StopFX needs to reach the same pair and stop
 * both halves. Two content checks support the lookups by name: one for the sounds of the effects,
 * one for the entries that code relies on.
 */
#include "foundation/effects/FXAndSFXManager.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/content/Fields.h"
#include "flow/GameManager.h"
#include "foundation/data/RuntimeDataManager.h"
#include "foundation/sound/SoundInfo.h"
#include "foundation/sound/SoundList.h"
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
    // The sound is requested by name, with a fade-in of 0 so that its own applies. A silent effect
    // returns a default ActiveSoundInfo beside its particle id.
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
    fields.Check("fxAndSoundPairs", [this] { return FindSoundMistake(); });
}

// An effect's sound plays through the player, by name, so the player must have it.
std::string FXAndSFXManager::FindSoundMistake() const {
    // Stops at the first sound that the player lacks, so a second one is reported only once the
    // first is mended.
    for (const FXAndSoundPairWithName& entry : fxAndSoundPairs) {
        const SoundInfo* sound = entry.fxAndSoundPair.Sound();
        if (!sound) continue;
        // Names are compared, not pointers, because Play looks a sound up by name: another
        // SoundInfo object with the same name will do.
        const auto isIt = [&](const auto& listed) { return listed->Name() == sound->Name(); };
        const auto& lists = sfxPlayer->SoundLists();
        if (std::ranges::none_of(lists,
                                 [&](const SoundList* list) { return std::ranges::any_of(list->Sounds(), isIt); }))
            return fmt::format("the sound of {}, '{}', is not in the lists of {}", EnumName(entry.fxName),
                               sound->Name(), sfxPlayer->Object()->Name());
    }
    return {};
}

// Works inwards from the file to the component to its entries. A failure at one of the first two
// levels ends the check with at most one message; after that, each FXName without an entry gets a
// message of its own.
std::vector<std::string> EffectNames::FindMistakes() const {
    if (!Content::Exists(managerTemplate)) return {fmt::format("{}: is not in the content folder", managerTemplate)};
    const FXAndSFXManager* manager = nullptr;
    try {
        // An asset file isn't loaded as a template. The manager then stays null, and the check
        // ends in the message that the file holds none.
        if (!Content::IsAssetFile(managerTemplate))
            manager = Content::LoadTemplate(managerTemplate).Get()->Get<FXAndSFXManager>();
    } catch (const ContentError& error) {  // the check of each file reports it, unless it skips the file
        if (Content::IsCheckedAlone(managerTemplate)) return {};
        return {fmt::format("{}: cannot be instantiated: {}", managerTemplate, error.what())};
    }
    if (!manager) return {fmt::format("{}: holds no FXAndSFXManager", managerTemplate)};

    std::vector<std::string> mistakes;
    for (const FXName name : EnumValues<FXName>()) {
        if (!manager->HasEffect(name))
            mistakes.push_back(
                fmt::format("{}: has no entry in the fxAndSoundPairs of {}", EnumName(name), managerTemplate));
    }
    return mistakes;
}

void FXAndSFXManager::Initialize() {
    sfxPlayer->Initialize();
    // The event reports only later changes, so the stored state has to be applied once by hand.
    sfxPlayer->ToggleMute(RuntimeDataManager::SFXMuted());
    for (FXAndSoundPairWithName& entry : fxAndSoundPairs) entry.fxAndSoundPair.Initialize(Object(), sfxPlayer);
    RuntimeDataManager::OnSFXMuteToggled.Add(this, &FXAndSFXManager::RuntimeDataManager_OnSFXMuteToggled);
}

// The event is static and outlives this component. Without the removal, a later toggle could call
// into a manager that is gone.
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
    // With no entry for the name, the result carries only that name, and both halves keep the ids
    // of something that never played.
    if (!pair) return {fxName};
    const auto [fxID, activeSoundInfo] = pair->Play(parent, localPosition);
    return {fxName, fxID, activeSoundInfo};
}

void FXAndSFXManager::StopFX(const FXInfo& fxInfo) {
    // A particle id has meaning only in the pool of its own pair, hence the lookup by name. The
    // sound belongs to the shared player, so it is stopped even when no pair is found.
    if (FXAndSFXPair* pair = FindPair(fxInfo.FXName)) pair->StopFX(fxInfo.ParticleFXID);
    StopSFX(fxInfo.ActiveSoundInfo);
}

void FXAndSFXManager::StopAllFXAndSFX() {
    // The shared player stops loose sounds along with those of the effects, while particles have
    // to be cleared pool by pool.
    sfxPlayer->StopAll();
    for (FXAndSoundPairWithName& entry : fxAndSoundPairs) entry.fxAndSoundPair.StopAllFX();
}

bool FXAndSFXManager::HasEffect(FXName fxName) const {
    return std::ranges::find(fxAndSoundPairs, fxName, &FXAndSoundPairWithName::fxName) != fxAndSoundPairs.end();
}

// Returns the first entry with the name, so a duplicate further down is never played. The pointer
// leads into the vector and holds only as long as the vector isn't changed.
FXAndSFXPair* FXAndSFXManager::FindPair(FXName fxName) {
    for (FXAndSoundPairWithName& entry : fxAndSoundPairs) {
        if (entry.fxName == fxName) return &entry.fxAndSoundPair;
    }
    return nullptr;
}

void FXAndSFXManager::RuntimeDataManager_OnSFXMuteToggled(bool muted) { sfxPlayer->ToggleMute(muted); }
