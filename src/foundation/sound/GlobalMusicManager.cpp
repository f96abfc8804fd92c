/*
 * Plays one piece of music at a time through a SoundPlayer on an object that outlives scene loads.
 * Instance creates and initializes the manager on first use. The stored sound info tells the
 * states apart: it is empty after StopMusic, but PauseMusic keeps it together with the name and
 * position, from which ResumeMusic starts the piece anew.
 */
#include "foundation/sound/GlobalMusicManager.h"

#include "engine/content/NamesInCode.h"
#include "engine/scene/Scenes.h"
#include "foundation/data/RuntimeDataManager.h"
#include "foundation/sound/SoundNames.h"
#include "foundation/sound/SoundPlayer.h"

namespace {

const TemplateName<GlobalMusicManager> ManagerTemplate{SoundPlayers::Music};

}  // namespace

GlobalMusicManager* GlobalMusicManager::Instance() {
    if (!instance) {
        instance = ManagerTemplate.Load().Instantiate();
        instance->Initialize();
    }
    return instance;
}

void GlobalMusicManager::Initialize() {
    Scenes::KeepAcrossLoads(Object());
    musicPlayer = Object()->Get<SoundPlayer>();
    musicPlayer->Initialize();
    // Applies the stored mute state at once; the subscription below covers later toggles.
    musicPlayer->ToggleMute(RuntimeDataManager::MusicMuted());
    RuntimeDataManager::OnMusicMuteToggled.Add(musicPlayer.Get(), &SoundPlayer::ToggleMute);
}

void GlobalMusicManager::PlayMusic(std::string_view musicName, float fadeIn, float currentMusicFadeOut) {
    // Asking for the piece that is already playing lets it run on, without a restart or a fade.
    if (musicPlayer->IsSoundPlaying(musicName)) return;

    StopMusic(currentMusicFadeOut);
    // Set after StopMusic, which clears the name.
    currentMusicName = musicName;
    StartCurrentMusic(fadeIn);
}

void GlobalMusicManager::StartCurrentMusic(float fadeIn) {
    currentMusicActiveSoundInfo = musicPlayer->PlayUnscaled(currentMusicName, Object(), Vec3(0), fadeIn);
}

void GlobalMusicManager::PlayMusicAtTime(std::string_view musicName, float normalizedTime) {
    // If this piece is already playing, the call changes nothing and the running music just jumps
    // to the new time.
    PlayMusic(musicName);
    SkipToTime(normalizedTime);
}

void GlobalMusicManager::SkipToTime(float normalizedTime) {
    if (currentMusicActiveSoundInfo)
        musicPlayer->SetNormalizedTime(currentMusicActiveSoundInfo->SoundID, normalizedTime);
}

void GlobalMusicManager::StopMusic(float fadeOut) {
    if (!currentMusicActiveSoundInfo) return;

    // A fade of zero or less selects the default here, whereas PauseMusic passes its value on
    // unchanged.
    musicPlayer->Stop(*currentMusicActiveSoundInfo, fadeOut > 0 ? fadeOut : DefaultMusicFadeOut, false);
    currentMusicActiveSoundInfo.reset();
    curMusicNormalizedTime = 0;
    currentMusicName.clear();
}

void GlobalMusicManager::PauseMusic(float fadeOut) {
    if (!currentMusicActiveSoundInfo) return;

    // Read before the stop, while the sound still has a position. A negative result is raised to
    // 0, the start of the piece.
    curMusicNormalizedTime = std::max(0.0f, musicPlayer->GetNormalizedTime(currentMusicActiveSoundInfo->SoundID));
    musicPlayer->Stop(*currentMusicActiveSoundInfo, fadeOut, true);
}

void GlobalMusicManager::ResumeMusic(float fadeIn) {
    if (!currentMusicActiveSoundInfo || musicPlayer->IsSoundPlaying(currentMusicActiveSoundInfo->SoundID)) return;

    // This begins a new sound and replaces the stored info, so the skip below addresses the new
    // SoundID. Music paused at 0.4 starts again and jumps to 0.4.
    StartCurrentMusic(fadeIn);
    SkipToTime(curMusicNormalizedTime);
}
