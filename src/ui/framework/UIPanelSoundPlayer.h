#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/Component.h"
#include "foundation/sound/ActiveSoundInfo.h"

class SoundPlayer;

// Plays the sounds of a scene's panels and buttons, and follows the player's sound and music switches. The jingles
// count as music and need the optional `musicPlayer`.
class UIPanelSoundPlayer final : public Component {
public:
    void Declare(Fields& fields) override;
    void Initialize();

    ActiveSoundInfo PlayUISound(std::string_view soundName, bool ignoreIfAlreadyPlaying);
    void StopUISound(const ActiveSoundInfo& activeSoundInfo);
    bool IsPlaying(std::string_view soundName) const;
    void PlayButtonPressedSound();
    void PlayButtonPressedFailedSound();

    std::optional<ActiveSoundInfo> PlayVictorySound();
    std::optional<ActiveSoundInfo> PlayDefeatSound();
    void StopMusic(const std::optional<ActiveSoundInfo>& soundInfo);

private:
    std::optional<ActiveSoundInfo> PlayJingle(std::string_view soundName);
    void Settings_OnSFXToggled(bool muted);
    void Settings_OnMusicToggled(bool muted);

    Ref<SoundPlayer> sfxPlayer;
    Ref<SoundPlayer> musicPlayer;
};
