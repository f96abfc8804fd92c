#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/content/NamesInCode.h"
#include "engine/core/Enum.h"
#include "engine/scene/Component.h"
#include "foundation/pools/ParticlePoolController.h"
#include "foundation/sound/ActiveSoundInfo.h"

class SoundInfo;
class SoundPlayer;

// Each FXName is an effect that code plays, which the manager in `managerTemplate` needs an entry for.
class EffectNames final : public NamesInCode {
public:
    explicit EffectNames(const char* managerTemplate, std::source_location place = std::source_location::current())
        : NamesInCode(place), managerTemplate(managerTemplate) {}

private:
    std::vector<std::string> FindMistakes() const override;

    const char* managerTemplate;
};

enum class FXName { Satellite_Explosion };
ENUM_NAMES(FXName, Satellite_Explosion)
inline const EffectNames FXNamesInCode{"templates/FXAndSFXManager.yaml"};

// A played effect, by which it can be stopped. Its two halves fail independently, each with an id of -1.
struct FXInfo {
    ::FXName FXName{};
    int ParticleFXID = -1;
    ::ActiveSoundInfo ActiveSoundInfo;
};

// A pooled particle effect and the sound, if any, that goes with it.
class FXAndSFXPair {
public:
    struct Played {
        int fxID = -1;
        ActiveSoundInfo activeSoundInfo;
    };

    void Declare(Fields& fields);
    void Initialize(SceneObject* parentTransform, SoundPlayer* soundPlayer);

    // The sound of the effect, if it has one.
    const SoundInfo* Sound() const { return soundInfo.get(); }

    Played Play(SceneObject* parent, Vec3 localPosition);
    Played Play(Vec3 localPosition) { return Play(nullptr, localPosition); }
    void StopFX(int id) { particlePoolController.StopParticle(id); }
    void StopAllFX() { particlePoolController.DeactivateAllActiveInPool(); }

private:
    std::shared_ptr<SoundInfo> soundInfo;
    ParticlePoolController particlePoolController;
    Ref<SoundPlayer> targetSoundPlayer;
};

// The game scene's named effects with their sounds, and its player of loose sound effects. It follows the stored mute
// switch. An effect name without an entry plays nothing.
class FXAndSFXManager final : public Component {
public:
    void Declare(Fields& fields) override;

    void Initialize();
    void Dispose();

    // A `fadeInTime` of 0 means the sound's own.
    ActiveSoundInfo PlaySFX(std::string_view sfxName, SceneObject* parent, Vec3 localPosition, float fadeInTime = 0);
    void StopSFX(const ActiveSoundInfo& sfxID);

    FXInfo PlayFXWithSound(FXName fxName, Vec3 localPosition);  // under the world root
    FXInfo PlayFXWithSound(FXName fxName, SceneObject* parent, Vec3 localPosition);
    void StopFX(const FXInfo& fxInfo);
    // Effects vanish at once; sounds fade out.
    void StopAllFXAndSFX();

    bool HasEffect(FXName fxName) const;

private:
    struct FXAndSoundPairWithName {
        void Declare(Fields& fields);

        FXName fxName{};
        FXAndSFXPair fxAndSoundPair;
    };

    FXAndSFXPair* FindPair(FXName fxName);
    std::string FindSoundMistake() const;
    void RuntimeDataManager_OnSFXMuteToggled(bool muted);

    Ref<SoundPlayer> sfxPlayer;
    std::vector<FXAndSoundPairWithName> fxAndSoundPairs;
};
