/*
 * Checks playback both by what the sources report and by what comes out of the mixer.
 * SilentAudioTest looks only at the state of sources, while AudioTest puts ListeningTest around it
 * to render the output into recordings, whose level, peak and largest step are then measured. Most
 * listening tests let a short time pass after a change, so that fades are over before a level is
 * compared.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "engine/core/Time.h"
#include "support/EngineTest.h"
#include "support/Recording.h"

namespace {

// Both are 220 Hz at half of full scale: one second of mono, and ten of stereo that are streamed.
constexpr const char* Tone = "sounds/Tone.ogg";
constexpr const char* LongTone = "sounds/LongTone.ogg";
// A sine wave with a peak of 0.5 has a root mean square of 0.5 / 1.414 = 0.354.
constexpr float ToneLevel = 0.354f;
// The steepest step is 2 * pi * 220 * 0.5 divided by the sample rate, for instance 0.016 at 44100
// samples a second.
constexpr float NoClick = 0.03f;  // about twice the tones' own steepest step

class SilentAudioTest : public EngineTest {
protected:
    AudioSource* Play(std::string_view clip, std::string_view fields = "") {
        // Without further fields the text ends in a comma before the brace, which YAML allows. The
        // scene owns the source, so the pointer is good only as long as the spawned object.
        auto* source = Need<AudioSource>(Spawn(fmt::format("AudioSource: {{clip: {}, {}}}", clip, fields)));
        source->Play();
        return source;
    }
};

using AudioTest = ListeningTest<SilentAudioTest>;

TEST_F(SilentAudioTest, ASoundTakesItsTimeWhateverTheTimeScale) {
    Time::SetScale(0);
    AudioSource* normal = Play(Tone, "mute: true");
    AudioSource* fast = Play(Tone, "pitch: 2");
    AudioSource* looping = Play(Tone, "loop: true");
    EXPECT_TRUE(normal->IsPlaying());

    // The clip lasts 1 s, so at 0.9 s it is still playing, while at double pitch it was over after
    // 0.5 s.
    RunFor(0.9f);
    EXPECT_TRUE(normal->IsPlaying());
    EXPECT_FALSE(fast->IsPlaying());

    StepFrame(0.6f);  // longer than a frame may count for the game
    EXPECT_FALSE(normal->IsPlaying());
    // 1.5 s have passed in all, so the loop is half a second into its second round.
    EXPECT_NEAR(looping->PlaybackTime(), 0.5f, 0.02f);
}

TEST_F(SilentAudioTest, ASourceStopsWithItsObject) {
    AudioSource* source = Play(Tone);
    source->Object()->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    // Starting a source on an inactive object has no effect.
    source->Play();
    EXPECT_FALSE(source->IsPlaying());

    // Here a source is destroyed in the middle of its sound. Nothing is expected afterwards except
    // that the next steps get through.
    Play(Tone)->Object()->Destroy();
    Step(2);
}

TEST_F(SilentAudioTest, ADamagedFileIsAContentError) {
    WriteContent("Cut.ogg", Content::ReadText(Tone)->substr(0, 300));
    WriteContent("Empty.ogg", "");
    EXPECT_THROW(Content::Load<AudioClip>("Cut.ogg"), ContentError);
    EXPECT_THROW(Content::Load<AudioClip>("Empty.ogg"), ContentError);
}

TEST_F(AudioTest, TheGlobalPauseHoldsASoundAndTheGlobalVolumeScalesIt) {
    AudioSource* source = Play(LongTone);
    EXPECT_NEAR(Listen(1).Level(), ToneLevel, 0.02f);

    Audio::SetPaused(true);
    const float time = source->PlaybackTime();
    // Gives the pause a moment to take the sound down before silence is demanded.
    RunFor(0.05f);
    EXPECT_TRUE(Listen(20).IsSilent());
    EXPECT_TRUE(source->IsPlaying());
    // A paused source counts as playing but its position stands exactly still, which sets a pause
    // apart from a stop.
    EXPECT_EQ(source->PlaybackTime(), time);

    Audio::SetPaused(false);
    Audio::SetVolume(0.5f);
    EXPECT_NEAR(Listen(1).Level(), ToneLevel / 2, 0.02f);
}

TEST_F(AudioTest, LoopingSeekingAndStoppingNeverClick) {
    AudioSource* source = Play(LongTone, "loop: true");
    RunFor(0.21f);
    source->SetPlaybackTime(9.501f);
    RunFor(0.25f);
    // The source is at about 9.75 s when listening starts, and half a second more carries it over
    // the clip's end at 10 s to about 0.25 s. A gap there would lower the level.
    EXPECT_NEAR(Listen(0.5f).Level(), ToneLevel, 0.01f) << "no gap at the seam";
    EXPECT_LT(source->PlaybackTime(), 0.3f);

    source->SetPlaybackTime(5.001f);
    RunFor(0.22f);
    source->Stop();
    RunFor(0.2f);
    // `heard` covers the whole test, so this one check takes in both seeks, the seam of the loop
    // and the stop.
    EXPECT_LT(heard.LargestStep(), NoClick);
    EXPECT_TRUE(Listen(0.2f).IsSilent());
}

TEST_F(AudioTest, MusicPlaysOnThroughALongFrame) {
    Play(LongTone);
    Step();
    // Five seconds are rendered without a single engine step in between, as if one frame had taken
    // that long. The streamed clip has to be supplied all the same, or the recording after it
    // would be silent.
    output.Render(5 * AudioOutput::LoopbackSampleRate);
    EXPECT_NEAR(Recording{output.Render(4410)}.Level(), ToneLevel, 0.01f);
}

TEST_F(AudioTest, APositionalSoundComesFromItsSideAndCarriesToTheFarthestCamera) {
    SceneObject* listener = Spawn("AudioListener: {}");
    SceneObject* object = Play(Tone, "loop: true, positional: true")->Object();
    const auto listenAt = [&](Vec3 position) {
        object->SetPosition(position);
        // The mix needs a moment to follow the new position, so that part is not measured.
        RunFor(0.1f);
        return Listen(0.2f);
    };

    const float near = listenAt({0, 0, 60}).Level();
    EXPECT_GT(near, ToneLevel / 2);
    EXPECT_NEAR(listenAt({0, 0, 200}).Level() / near, 0.65f, 0.02f);
    // Nearer than 60 the sound gets no louder: at the listener itself it has the same level.
    EXPECT_NEAR(listenAt({0, 0, 0}).Level(), near, 0.01f);

    const Recording onTheRight = listenAt({40, 0, 60});
    EXPECT_GT(onTheRight.Level(Recording::Right), 2 * onTheRight.Level(Recording::Left));
    // Turned by 90 degrees the listener faces positive x, so the 60 along z that were in front are
    // now on its left.
    listener->SetEulerAngles({0, 90, 0});
    const Recording turnedAway = listenAt({40, 0, 60});
    EXPECT_GT(turnedAway.Level(Recording::Left), 2 * turnedAway.Level(Recording::Right));
}

TEST_F(AudioTest, ACrowdOfSoundsNeitherClipsNorKeepsOthersOut) {
    for (int i = 0; i < 200; ++i) Play(Tone);
    AudioSource* music = Play(LongTone);
    const Recording crowd = Listen(0.5f);
    EXPECT_LE(crowd.Peak(), 1.001f);
    // A sine's level is 0.71 of its peak and a square wave's is 1, so 0.8 tells the two apart.
    EXPECT_LT(crowd.Level(), 0.8f * crowd.Peak()) << "a clipped wave would be nearly square";

    RunFor(4);
    // The short tones are long over by now. The music was started after all 200 of them and must
    // have kept its place.
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_NEAR(Listen(0.5f).Level(), ToneLevel, 0.03f);
}

TEST_F(AudioTest, CopiesOfOneClipAreTurnedDownTogetherAndEachIsWholeAgainAlone) {
    AudioSource* one = Play(Tone, "loop: true");
    const float alone = Listen(0.2f).Level();
    one->Stop();
    RunFor(0.2f);

    // Begun in one frame, the copies are one wave four times over.
    std::vector<AudioSource*> copies;
    copies.reserve(4);
    for (int i = 0; i < 4; ++i) copies.push_back(Play(Tone, "loop: true"));
    // Four equal waves in step would add up to four times the level. Each copy is turned down to 1
    // / sqrt(4) = 0.5, which makes 4 * 0.5 = 2.
    EXPECT_NEAR(Listen(0.2f).Level() / alone, 2, 0.05f) << "four copies as loud as two, not four";

    for (int i = 1; i < 4; ++i) copies[i]->Stop();
    EXPECT_LT(Listen(0.2f).LargestStep(), NoClick) << "the one left is turned up without a click";
    // The recording before this one holds the change itself. Only now has the remaining copy
    // settled at full volume.
    EXPECT_NEAR(Listen(0.2f).Level() / alone, 1, 0.02f);
}

TEST_F(AudioTest, WhileACueSoundsTheRestGivesWayInAFadeAndTheCuesDoNot) {
    AudioSource* music = Play(LongTone, "loop: true");
    RunFor(0.2f);
    const float full = Listen(0.2f).Level();
    // The level of each frame, in decibels against the music alone, and the largest change from one to the next.
    const auto listenByFrame = [&](float seconds) {
        std::vector<float> levels(Math::RoundToInt(seconds / FrameSeconds));
        // Half the level is 20 * log10(0.5), about -6 dB, which is the dip expected below.
        for (float& level : levels) level = 20 * std::log10(Listen(FrameSeconds).Level() / full);
        return levels;
    };
    const auto largestChange = [](const std::vector<float>& levels) {
        float change = 0;
        for (size_t i = 1; i < levels.size(); ++i) change = std::max(change, std::abs(levels[i] - levels[i - 1]));
        return change;
    };

    // Too quiet to be heard beside the music, the cue still makes it give way, until it has ended.
    Play(Tone, "volume: 0.01, cue: true");
    const std::vector<float> dip = listenByFrame(0.3f);
    EXPECT_LT(largestChange(dip), 2.5f) << "a fade, not a jump";
    EXPECT_NEAR(dip.back(), -6, 0.5f);
    // The cue ends 1 s after it began: heard across its end, the music comes back up as gently.
    RunFor(0.4f);
    // 0.7 s of the cue are over here, so this recording starts about 0.3 s before its end and
    // covers the whole way back up.
    const std::vector<float> rise = listenByFrame(1.2f);
    EXPECT_LT(largestChange(rise), 2.5f);
    EXPECT_NEAR(rise.back(), 0, 0.2f);

    // A cue that cannot be heard at all is no reason to give way.
    for (const char* silent : {"mute: true", "volume: 0"}) {
        Play(Tone, fmt::format("{}, cue: true", silent));
        RunFor(0.2f);
        EXPECT_NEAR(Listen(0.3f).Level() / full, 1, 0.02f) << silent;
    }

    music->Stop();
    Play(LongTone, "cue: true");
    RunFor(0.2f);
    // The cue alone is the measure for the second cue below, so it has to be heard before that one
    // starts.
    const float cue = Listen(0.2f).Level();
    EXPECT_NEAR(cue, ToneLevel, 0.02f) << "a cue does not give way to itself";
    Play(Tone, "volume: 0.01, cue: true");
    RunFor(0.2f);
    EXPECT_NEAR(Listen(0.3f).Level() / cue, 1, 0.02f) << "a cue does not give way to another";
}

TEST_F(AudioTest, AnOutputOutlivesTheEnginesRun) {
    Play(Tone, "loop: true");
    Play(LongTone);
    Step(5);
    // The engine ends and starts again while looping and streamed sounds are playing. None of them
    // may be heard in the new run, yet the same output has to carry its new sounds.
    Restart();
    RunFor(0.2f);
    EXPECT_TRUE(Listen(0.2f).IsSilent());

    Play(Tone);
    EXPECT_FALSE(Listen(0.2f).IsSilent());
}

}  // namespace
