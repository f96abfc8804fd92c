/*
 * Plays the interface's sounds through one player for effects and an optional one for music, and
 * keeps both in step with the mute settings. Victory and defeat jingles go to the music player, so
 * they follow the music setting and not that of the effects. Without a music player they yield no
 * value, and StopMusic accepts that as nothing to stop.
 */
#include "ui/framework/UIPanelSoundPlayer.h"

#include "engine/content/Fields.h"
#include "foundation/data/RuntimeDataManager.h"
#include "foundation/sound/SoundNames.h"
#include "foundation/sound/SoundPlayer.h"

void UIPanelSoundPlayer::Declare(Fields& fields) {
    fields.Add("sfxPlayer", sfxPlayer);
    fields.Optional("musicPlayer", musicPlayer);
}

void UIPanelSoundPlayer::Initialize() {
    sfxPlayer->Initialize();
    // The event tells only of later changes, so the present setting is applied by hand first.
    Settings_OnSFXToggled(RuntimeDataManager::SFXMuted());
    RuntimeDataManager::OnSFXMuteToggled.Add(this, &UIPanelSoundPlayer::Settings_OnSFXToggled);
    // The music handler is subscribed only beyond this point, which is why it can use musicPlayer
    // without a test.
    if (!musicPlayer) return;

    musicPlayer->Initialize();
    Settings_OnMusicToggled(RuntimeDataManager::MusicMuted());
    RuntimeDataManager::OnMusicMuteToggled.Add(this, &UIPanelSoundPlayer::Settings_OnMusicToggled);
}

ActiveSoundInfo UIPanelSoundPlayer::PlayUISound(std::string_view soundName, bool ignoreIfAlreadyPlaying) {
    // A skipped sound yields a default ActiveSoundInfo, not that of the one already playing.
    if (ignoreIfAlreadyPlaying && IsPlaying(soundName)) return {};
    return sfxPlayer->Play(soundName);
}

void UIPanelSoundPlayer::StopUISound(const ActiveSoundInfo& activeSoundInfo) { sfxPlayer->Stop(activeSoundInfo); }

bool UIPanelSoundPlayer::IsPlaying(std::string_view soundName) const { return sfxPlayer->IsSoundPlaying(soundName); }

// With true, a second press while the sound is still playing does not start it again.
void UIPanelSoundPlayer::PlayButtonPressedSound() { PlayUISound(SoundNames_UI::ButtonPressed, true); }

void UIPanelSoundPlayer::PlayButtonPressedFailedSound() { PlayUISound(SoundNames_UI::ButtonPressedFailed, true); }

std::optional<ActiveSoundInfo> UIPanelSoundPlayer::PlayVictorySound() {
    return PlayJingle(SoundNames_UI::VictoryScreenAppear);
}

std::optional<ActiveSoundInfo> UIPanelSoundPlayer::PlayDefeatSound() {
    return PlayJingle(SoundNames_UI::DefeatScreenAppear);
}

void UIPanelSoundPlayer::StopMusic(const std::optional<ActiveSoundInfo>& soundInfo) {
    if (soundInfo && musicPlayer) musicPlayer->Stop(*soundInfo);
}

std::optional<ActiveSoundInfo> UIPanelSoundPlayer::PlayJingle(std::string_view soundName) {
    if (!musicPlayer) return std::nullopt;
    return musicPlayer->Play(soundName);
}

void UIPanelSoundPlayer::Settings_OnSFXToggled(bool muted) { sfxPlayer->ToggleMute(muted); }

void UIPanelSoundPlayer::Settings_OnMusicToggled(bool muted) { musicPlayer->ToggleMute(muted); }
