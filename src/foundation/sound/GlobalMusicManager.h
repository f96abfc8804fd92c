#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "foundation/sound/ActiveSoundInfo.h"

class SoundPlayer;

// Plays the one current music track across scene changes, and follows the player's music switch.
class GlobalMusicManager final : public Component {
public:
    static constexpr float DefaultMusicFadeOut = 0.75f;

    // Made from its template on first use.
    static GlobalMusicManager* Instance();

    // Cross-fades to the track, unless it is already playing. A fade of 0 means the default one.
    void PlayMusic(std::string_view musicName, float fadeIn = 0, float currentMusicFadeOut = 0);
    void PlayMusicAtTime(std::string_view musicName, float normalizedTime);
    void SkipToTime(float normalizedTime);
    // The fade runs in scaled time; 0 means the default one.
    void StopMusic(float fadeOut = 0);

    // Remembers the position. The fade runs in unscaled time; 0 stops at once.
    void PauseMusic(float fadeOut);
    // Does nothing while the pause is still fading out.
    void ResumeMusic(float fadeIn);

private:
    void Initialize();
    void StartCurrentMusic(float fadeIn);

    static inline Ref<GlobalMusicManager> instance;

    Ref<SoundPlayer> musicPlayer;
    std::string currentMusicName;
    float curMusicNormalizedTime = 0;                            // where the last pause was
    std::optional<ActiveSoundInfo> currentMusicActiveSoundInfo;  // also held while paused
};
