/*
 * Starts sounds by name and looks after each play until it ends. StartPlay borrows a source from a
 * list, puts it in a pooled SoundEvent and returns an id, by which other methods find the play. An
 * event that ends only queues its id; LateUpdate then gives back the source and the event and
 * raises OnSoundComplete. Initialize must come first, because it has the lists make their sources.
 */
#include "foundation/sound/SoundPlayer.h"

#include <algorithm>

#include "engine/content/Fields.h"
#include "engine/core/Log.h"

namespace {

// Volumes and positions start at 0, so callers can tell this apart.
constexpr float NotTracked = -1;

struct SharedVolume {
    float relativeVolume = 1;
};
// One volume for all players, read when a play starts.
PerRun<SharedVolume> shared;

}  // namespace

void SoundPlayer::Declare(Fields& fields) { fields.Add("soundLists", soundLists); }

void SoundPlayer::Initialize(std::vector<Ref<SoundList>> targetSoundList) {
    // Once initialized, the player keeps its lists, and the ones given here are dropped.
    if (initialized) return;

    soundLists = std::move(targetSoundList);
    Initialize();
}

void SoundPlayer::Initialize() {
    if (initialized) return;
    initialized = true;

    int capacity = 0;
    for (Ref<SoundList>& list : soundLists) {
        // A list outside this object and its direct children is taken as a template. The reference
        // is replaced by the copy, so that the sources are made under this player and not in the
        // template.
        if (list->Object() != Object() && list->Object()->Parent() != Object()) {
            list = Template<SoundList>(list).Instantiate(Object());
            list->Object()->SetLocalPose(Vec3(0), Quat());
        }
        list->Initialize();
        // Pool sizes of 4 and 8 give 12. A list's pool size counts for each of its sounds, so more
        // plays than this can run at once; the vectors then grow and the event pool makes extra
        // events.
        capacity += list->PoolSize();
    }
    soundEventPool = SoundEventPool(capacity);
    curPlayingTraceableSounds.reserve(capacity);
    soundEventsToStop.reserve(capacity);
}

ActiveSoundInfo SoundPlayer::Play(std::string_view name, float fadeInTime) {
    return Play(name, nullptr, Vec3(0), fadeInTime);
}

ActiveSoundInfo SoundPlayer::Play(std::string_view name, SceneObject* parent, float fadeInTime) {
    return Play(name, parent, Vec3(0), fadeInTime);
}

ActiveSoundInfo SoundPlayer::Play(std::string_view name, Vec3 position, float fadeInTime) {
    return Play(name, nullptr, position, fadeInTime);
}

ActiveSoundInfo SoundPlayer::Play(std::string_view name, SceneObject* parent, Vec3 position, float fadeInTime) {
    return StartPlay(name, parent, position, fadeInTime, false);
}

ActiveSoundInfo SoundPlayer::PlayUnscaled(std::string_view name, SceneObject* parent, Vec3 position, float fadeInTime) {
    return StartPlay(name, parent, position, fadeInTime, true);
}

ActiveSoundInfo SoundPlayer::StartPlay(std::string_view name, SceneObject* parent, Vec3 position, float fadeInTime,
                                       bool useUnscaledTime) {
    const std::optional<Sound> sound = GetSound(name);
    if (!sound) {
        // All sources busy, or a sound without clips, is an ordinary way to play nothing; a name that none of the lists
        // has is a mistake that would otherwise go unheard. An empty name stands for no sound.
        if (!name.empty() && !HasSound(name))
            Log::Error("{} has no sound '{}' in its lists, so it plays nothing", Object()->Name(), name);
        return {};
    }

    SoundEvent& event = *curPlayingTraceableSounds.emplace_back(soundEventPool.Get());
    // A reused event still has the handler. A second one would queue the id twice, and Recycle
    // would then look for a play already removed.
    if (event.onComplete.IsEmpty()) event.onComplete.Add(this, &SoundPlayer::SoundEvent_OnComplete);
    // With a relative volume of 0.5, a sound of volume 0.8 aims at 0.4.
    event.Start(eventIDGenerator.GetID(), *sound, parent, position, mute, fadeInTime, RelativeVolume(),
                useUnscaledTime);
    OnSoundStarted(event.Name());
    return {.ClipLength = event.Length(), .IsLooping = event.IsLooping(), .SoundID = event.EventID()};
}

bool SoundPlayer::HasSound(std::string_view name) const {
    return std::ranges::any_of(soundLists, [&](const SoundList* list) {
        return std::ranges::any_of(list->Sounds(), [&](const auto& sound) { return sound->Name() == name; });
    });
}

std::optional<Sound> SoundPlayer::GetSound(std::string_view name) {
    // A list that has the sound but no free source is passed over, so a namesake in a later list
    // can play instead.
    for (SoundList* list : soundLists) {
        if (std::optional<Sound> sound = list->GetSound(name)) return sound;
    }
    return std::nullopt;
}

void SoundPlayer::Stop(int soundEventID, float fadeout, bool useScaledTime) {
    if (SoundEvent* event = Find(soundEventID)) event->Stop(fadeout, useScaledTime);
}

void SoundPlayer::Stop(const ActiveSoundInfo& activeSoundInfo, float fadeout, bool useScaledTime) {
    Stop(activeSoundInfo.SoundID, fadeout, useScaledTime);
}

void SoundPlayer::StopAll() {
    // A play without a fade-out ends inside this loop; the vector keeps its size because removal
    // waits for LateUpdate. The fades run in scaled time.
    for (const auto& event : curPlayingTraceableSounds) event->Stop(SoundEvent::DefaultFade, false);
}

void SoundPlayer::ToggleMute(bool muted) {
    // Kept for later plays. This sets the sources' mute flag and leaves volumes and fades alone,
    // unlike MuteSound.
    mute = muted;
    for (const auto& event : curPlayingTraceableSounds) event->ToggleMute(mute);
}

void SoundPlayer::MuteSound(std::string_view name, float fadeout) {
    for (const auto& event : curPlayingTraceableSounds) {
        if (event->Name() == name) event->Mute(fadeout);
    }
}

void SoundPlayer::MuteSound(int soundEventID, float fadeout) {
    if (SoundEvent* event = Find(soundEventID)) event->Mute(fadeout);
}

void SoundPlayer::UnMuteSound(std::string_view name, float fadein) {
    for (const auto& event : curPlayingTraceableSounds) {
        if (event->Name() == name) event->UnMute(fadein);
    }
}

void SoundPlayer::UnMuteSound(int soundEventID, float fadein) {
    if (SoundEvent* event = Find(soundEventID)) event->UnMute(fadein);
}

// True from the start of a play until LateUpdate drops it, so also during its delay and while it
// is muted.
bool SoundPlayer::IsSoundPlaying(std::string_view name) const {
    return std::ranges::any_of(curPlayingTraceableSounds, [&](const auto& event) { return event->Name() == name; });
}

// Goes by the last fade begun, so it stays true after the fade-in is over, until a fade-out
// begins.
bool SoundPlayer::IsFadingIn(int soundEventID) const {
    const SoundEvent* event = Find(soundEventID);
    return event && event->IsFadingIn();
}

bool SoundPlayer::IsFadingOut(int soundEventID) const {
    const SoundEvent* event = Find(soundEventID);
    return event && event->IsFadingOut();
}

float SoundPlayer::GetVolume(int soundEventID) const {
    const SoundEvent* event = Find(soundEventID);
    return event ? event->GetVolume() : NotTracked;
}

float SoundPlayer::GetTargetVolume(int soundEventID) const {
    const SoundEvent* event = Find(soundEventID);
    return event ? event->TargetVolume() : NotTracked;
}

float SoundPlayer::GetNormalizedTime(int soundEventID) const {
    const SoundEvent* event = Find(soundEventID);
    return event ? event->GetNormalizedTime() : NotTracked;
}

void SoundPlayer::SetNormalizedTime(int soundEventID, float normalizedTime) {
    if (SoundEvent* event = Find(soundEventID)) event->SetNormalizedTime(normalizedTime);
}

void SoundPlayer::SetVolume(int soundEventID, float volume, bool stopFade) {
    if (SoundEvent* event = Find(soundEventID)) event->SetVolume(volume, stopFade);
}

void SoundPlayer::SetPitch(int soundEventID, float pitch) {
    if (SoundEvent* event = Find(soundEventID)) event->SetPitch(pitch);
}

void SoundPlayer::SetVolumeForSoundPlayer(float volume, bool stopFade) {
    for (const auto& event : curPlayingTraceableSounds) event->SetVolume(volume, stopFade);
}

void SoundPlayer::SetVolumeForAllSounds(float volume) {
    for (SoundList* list : soundLists) list->SetAllSoundsVolume(volume);
}

float SoundPlayer::RelativeVolume() { return shared->relativeVolume; }

void SoundPlayer::SetRelativeVolume(float volume, bool setVolumeForPlayingSounds) {
    shared->relativeVolume = volume;
    if (setVolumeForPlayingSounds) SetVolumeForSoundPlayer(volume, false);
}

SoundEvent* SoundPlayer::Find(int soundEventID) const {
    const auto found = std::ranges::find(curPlayingTraceableSounds, soundEventID, &SoundEvent::EventID);
    return found == curPlayingTraceableSounds.end() ? nullptr : found->get();
}

void SoundPlayer::Update() {
    // Ends are queued, since erasing here would invalidate the loop's iterators.
    for (const auto& event : curPlayingTraceableSounds) event->Update();
}

void SoundPlayer::SoundEvent_OnComplete(SoundEvent* event) { soundEventsToStop.push_back(event->EventID()); }

void SoundPlayer::LateUpdate() {
    // By index: a handler of OnSoundComplete may end more plays.
    for (size_t i = 0; i < soundEventsToStop.size(); ++i) Recycle(soundEventsToStop[i]);
    soundEventsToStop.clear();
}

void SoundPlayer::Recycle(int soundEventID) {
    // The id must still be tracked, which holds because each play ends once. The source goes back
    // first, while the event still has its loan.
    const auto event = std::ranges::find(curPlayingTraceableSounds, soundEventID, &SoundEvent::EventID);
    (*event)->Sound().RecycleAudioSource();
    // This leaves an empty pointer in the vector, so it is erased before a handler can run and
    // search there.
    soundEventPool.Recycle(std::move(*event));
    curPlayingTraceableSounds.erase(event);
    // Raised last, so that a handler finds the play gone and its source given back.
    OnSoundComplete(soundEventID);
}
