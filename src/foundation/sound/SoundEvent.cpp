/*
 * Takes one play through its delay, its fades and its end. Start sets up the borrowed source and
 * begins the fade-in, Update moves the play on, and End tells the listeners of onComplete. Events
 * are reused, so Start resets what the last play left. After Start the source is looked up afresh
 * each time, because it can be lost in mid-play.
 */
#include "foundation/sound/SoundEvent.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

// Added once here rather than in Start, because a reused event would otherwise collect one more
// handler with each play.
SoundEvent::SoundEvent() { fade.onFadeComplete.Add(this, &SoundEvent::Fade_OnFadeComplete); }

void SoundEvent::Start(int id, const ::Sound& aSound, SceneObject* parent, Vec3 position, bool mute,
                       float overrideFadeIn, float relativeVolume, bool useUnscaledTime) {
    eventID = id;
    sound = aSound;
    isStopping = false;
    hasEnded = false;

    SoundInfo& info = *sound.soundInfo;
    AudioSource* source = sound.Source();
    source->Object()->SetParent(parent, Keep::LocalPose);
    source->Object()->SetLocalPosition(position);
    source->SetClip(info.GetAudioClip());
    source->SetPitch(info.GetPitch());
    source->SetLoop(info.Looping());
    source->SetMute(mute);
    targetVolume = info.GetVolume() * relativeVolume;
    // A 2 s clip with a 0.5 s delay gives 2.5.
    length = info.Looping() ? -1 : source->Clip()->Length() + info.DelayAtStart();

    startTime = Time::RealTime();
    isDelaying = info.DelayAtStart() > 0;
    if (!isDelaying) source->Play();

    fade.ToggleUnScaledTime(useUnscaledTime);
    fade.FadeIn(source, targetVolume, overrideFadeIn > 0 ? overrideFadeIn : info.FadeInTime(), 0);
}

void SoundEvent::Update() {
    if (hasEnded) return;

    AudioSource* source = sound.Source();
    if (!source) return End();

    // A delayed source is not playing yet, so this must be tested before IsPlaying, or the play
    // would end at once. The fade waits for the delay too.
    if (isDelaying) {
        isDelaying = Time::RealTime() - startTime < sound.soundInfo->DelayAtStart();
        if (!isDelaying) source->Play();
    } else if (!source->Loops() && !source->IsPlaying()) {
        End();
    } else {
        fade.Update();
    }
}

void SoundEvent::Stop(float fadeout, bool useUnscaledTime) {
    if (hasEnded || !sound.Source()) return;

    // Set before the fade, since one of a millisecond or less completes inside FadeOut and the
    // handler reads this flag.
    isStopping = true;
    fade.ToggleUnScaledTime(useUnscaledTime);
    fade.FadeOut(Math::Approximately(fadeout, DefaultFade) ? sound.soundInfo->FadeOutTime() : fadeout);
}

void SoundEvent::Mute(float fadeout) {
    // Without isStopping set, the end of this fade leaves the play going.
    if (!hasEnded && sound.Source()) fade.FadeOut(fadeout);
}

void SoundEvent::UnMute(float fadein) {
    AudioSource* source = sound.Source();
    if (!hasEnded && source) fade.FadeIn(source, targetVolume, fadein, source->Volume());
}

void SoundEvent::Fade_OnFadeComplete(SoundFade::FadeState state) {
    // An UnMute that overtakes the fade-out calls the stop off.
    if (std::exchange(isStopping, false) && state == SoundFade::FadeState::FadeOut) End();
}

void SoundEvent::End() {
    // Only the fade is halted, since the source may already serve a newer play. hasEnded is set
    // before the event, so a Stop from a handler does nothing.
    fade.Stop();
    hasEnded = true;
    onComplete(this);
}

void SoundEvent::ToggleMute(bool mute) {
    if (AudioSource* source = sound.Source()) source->SetMute(mute);
}

float SoundEvent::GetVolume() const {
    const AudioSource* source = sound.Source();
    return source ? source->Volume() : 0;
}

void SoundEvent::SetVolume(float volume, bool stopFade) {
    if (stopFade) fade.Stop();
    // A fade left running overwrites this at its next update.
    if (AudioSource* source = sound.Source()) source->SetVolume(volume);
}

void SoundEvent::SetPitch(float pitch) {
    if (AudioSource* source = sound.Source()) source->SetPitch(pitch);
}

float SoundEvent::GetNormalizedTime() const {
    const AudioSource* source = sound.Source();
    // 30 s into a 120 s clip gives 0.25.
    return source ? source->PlaybackTime() / source->Clip()->Length() : 0;
}

void SoundEvent::SetNormalizedTime(float normalizedTime) {
    if (AudioSource* source = sound.Source()) source->SetPlaybackTime(source->Clip()->Length() * normalizedTime);
}

SoundEventPool::SoundEventPool(int size) : size(size) {
    for (int i = 0; i < size; ++i) pool.push_back(std::make_unique<SoundEvent>());
}

std::unique_ptr<SoundEvent> SoundEventPool::Get() {
    if (pool.empty()) return std::make_unique<SoundEvent>();

    std::unique_ptr<SoundEvent> event = std::move(pool.back());
    pool.pop_back();
    return event;
}

void SoundEventPool::Recycle(std::unique_ptr<SoundEvent> event) {
    // With a size of 2 and three events out, the third to come back is destroyed.
    if (std::ssize(pool) < size) pool.push_back(std::move(event));
}

int SoundEventIDGenerator::GetID() {
    if (curInUseNumber < LastID) return ++curInUseNumber;

    Log::Error("Current in use id is out of range, force to start at 0!");
    curInUseNumber = 0;
    return curInUseNumber;
}
