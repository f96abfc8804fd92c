/*
 * Checks a film's clock against its sound, the errors for files that cannot be played, and the
 * frames that the decoder returns. The player's handlers put starts, ends and error messages into
 * one list in order, and Play empties it first, so a test compares just what one clip caused. The
 * decoder is also run directly, without a player.
 */
#include "engine/video/VideoPlayer.h"

#include <gmock/gmock.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "engine/core/Time.h"
#include "engine/video/TheoraDecoder.h"
#include "support/EngineTest.h"
#include "support/Recording.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr const char* Film = "videos/LastWorld.ogv";

class VideoPlayerTest : public ListeningTest<EngineTest> {
protected:
    VideoPlayerTest() {
        player->OnStarted.Add(this, [this] { events.emplace_back("started"); });
        player->OnEndReached.Add(this, [this] { events.emplace_back("ended"); });
        player->OnError.Add(this, [this](const std::string& message) { events.push_back(message); });
    }

    void Play(std::string path) {
        events.clear();
        player->SetClip({std::move(path)});
        player->Play();
        Step();
    }

    // Members are built before the constructor's body runs, so the player exists when the handlers
    // are added.
    VideoPlayer* player = Need<VideoPlayer>(Spawn("{VideoPlayer: {audioSource: .}, AudioSource: {}}"));
    std::vector<std::string> events;
};

TEST_F(VideoPlayerTest, KeepsToItsSoundThroughLongFramesAndPauses) {
    Time::SetScale(0);
    Play(Film);
    Listen(1);
    EXPECT_GT(Listen(1).Level(), 0.005f);
    StepFrame(2);
    Audio::SetPaused(true);
    RunFor(1);
    Audio::SetPaused(false);
    Step(2);
    // Two seconds of listening and one frame of 2 make 4; the second spent paused does not count.
    EXPECT_NEAR(player->PlaybackTime(), 4, 0.05);
    EXPECT_NEAR(player->PlaybackTime(), Need<AudioSource>(player->Object())->PlaybackTime(), 1.5 * FrameSeconds);

    player->SetMute(true);
    // Thrown away, so that only sound from well after the mute is judged.
    Listen(0.3f);
    EXPECT_TRUE(Listen(0.3f).IsSilent());

    engine->Step(static_cast<float>(player->Length()));
    Step(3);
    EXPECT_THAT(events, ElementsAre("started", "ended"));
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(VideoPlayerTest, ReportsAFileThatItCannotPlayOnce) {
    const std::string whole = *Content::ReadText(Film);
    WriteContent("Empty.ogv", "");
    WriteContent("Cut.ogv", whole.substr(0, whole.size() / 2));
    // Only the middle is spoilt, yet the error must come in place of "started".
    WriteContent("Holed.ogv", std::string(whole).replace(whole.size() / 2, 20'000, 20'000, 'x'));

    for (const char* path : {"Missing.ogv", "Empty.ogv", "Cut.ogv", "Holed.ogv", "sounds/Tone.ogg"}) {
        Play(path);
        Step(3);
        // A single element means one message and no start, even after three more steps.
        EXPECT_THAT(events, ElementsAre(HasSubstr(path)));
        EXPECT_EQ(player->Length(), 0);
    }
}

TEST_F(VideoPlayerTest, AFrameIsTheSameHoweverItIsReached) {
    const std::string file = *Content::ReadText(Film);
    const auto middleRow = [](const TheoraDecoder::Picture& picture) {
        const uint8_t* row = picture[0].pixels + picture[0].height / 2 * picture[0].stride;
        // Copies the row, so it can be compared after later calls to Decode.
        return std::vector(row, row + picture[0].width);
    };
    TheoraDecoder stepping(file), jumping(file);
    std::vector<std::vector<uint8_t>> rows;
    rows.reserve(80);
    for (int frame = 0; frame < 80; ++frame) rows.push_back(middleRow(stepping.Decode(frame)));

    // Rules out a still picture, with which the next check would prove little.
    EXPECT_NE(rows[40], rows[43]);
    // Jumps ahead, back, nowhere, a little ahead, to the start and to the last recorded frame.
    for (const int frame : {75, 40, 40, 43, 0, 79}) EXPECT_EQ(middleRow(jumping.Decode(frame)), rows[frame]) << frame;
}

}  // namespace
