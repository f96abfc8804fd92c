/*
 * Plays a film by letting Update run the clock and Paint pick the picture that belongs to it. Play
 * only sets a flag; the next Update opens the clip, and later ones advance the time until the end
 * or a failure closes it. Errors from opening or decoding wait in one string until Update reports
 * them, so no event is raised while painting.
 */
#include "engine/video/VideoPlayer.h"

#include <stdexcept>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIPainter.h"
#include "engine/video/TheoraDecoder.h"

namespace {

// In the order of the decoder's planes, since ShowFrame uses one index for both.
constexpr ShaderProperty PlaneNames[] = {"_Luma", "_BlueDifference", "_RedDifference"};

}  // namespace

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Declare(Fields& fields) {
    Graphic::Declare(fields);
    fields.Add("audioSource", audioSource);
}

// Stopping first drops a waiting failure, which would otherwise be reported under the new clip's
// path.
void VideoPlayer::SetClip(VideoClip value) {
    Stop();
    clip = std::move(value);
}

void VideoPlayer::Play() {
    Stop();
    isStarting = true;
}

void VideoPlayer::Stop() {
    Close();
    isStarting = false;
    failure.reset();
    time = length = 0;
}

void VideoPlayer::SetMute(bool mute) { audioSource->SetMute(mute); }

void VideoPlayer::Update() {
    if (std::exchange(isStarting, false)) {
        Open();
        // A failed Open leaves no decoder, so control falls through and the error is reported in
        // this same update.
        if (IsPlaying()) return OnStarted();
    }
    if (failure) {
        Close();
        return OnError(clip.path + ": " + *std::exchange(failure, std::nullopt));
    }
    if (IsPlaying()) Advance();
}

void VideoPlayer::Open() {
    try {
        std::optional<std::string> file = Content::ReadText(clip.path);
        if (!file) throw std::runtime_error("the file is missing");

        auto opened = std::make_unique<TheoraDecoder>(*file);
        if (opened->HasSound()) audioSource->SetClip(AudioClip::FromBytes(std::move(*file)));
        // Set last: if anything above throws, IsPlaying stays false.
        decoder = std::move(opened);
    } catch (const std::runtime_error& error) {
        failure = error.what();
        return;
    }
    material = Content::Load<Material>("materials/ui/Video.yaml")->Clone();
    length = decoder->Length();
    lastRealTime = Time::RealTime();
    audioSource->Play();
}

void VideoPlayer::Advance() {
    const double elapsed = Time::RealTime() - std::exchange(lastRealTime, Time::RealTime());
    if (audioSource->IsPlaying()) {
        // With 10 s of sound in a 12 s film, time follows the sound, is lifted to at least 10 when
        // it ends, then grows by real time to 12.
        time = audioSource->PlaybackTime();
    } else if (!Audio::IsPaused()) {
        // The sound is over, or there is none.
        time = std::max<double>(time + elapsed, audioSource->Clip() ? audioSource->Clip()->Length() : 0);
    }
    if (time < length) return;

    time = length;
    Close();
    OnEndReached();
}

// Keeps time, length and failure, which Stop clears.
void VideoPlayer::Close() {
    if (audioSource) audioSource->SetClip(nullptr);
    decoder = nullptr;
    material = nullptr;
    planes = {};
    shownFrame = -1;
}

void VideoPlayer::Paint(UIPainter& painter, Rect area) {
    if (!IsPlaying() || failure) return;

    try {
        // At 25 frames a second, 2.5 s gives frame 62; the cap holds the last picture.
        ShowFrame(std::min(static_cast<int>(time * decoder->FramesPerSecond()), decoder->FrameCount() - 1));
    } catch (const std::runtime_error& error) {
        failure = error.what();
        return;
    }
    const Vec2 size(planes[0]->Width(), planes[0]->Height());
    const Vec2 scales = area.Size() / size;
    // A 1280x720 film in a 640x640 area scales by 0.5, the smaller ratio, and is drawn 640x360 in
    // the centre.
    const Vec2 half = size * std::min(scales.x, scales.y) / 2.0f;
    painter.Draw(Rect{area.Center() - half, area.Center() + half}, *material, Color());
}

void VideoPlayer::ShowFrame(int frame) {
    if (frame == shownFrame) return;

    const TheoraDecoder::Picture picture = decoder->Decode(frame);
    for (size_t i = 0; i < planes.size(); ++i) {
        const TheoraDecoder::Plane& plane = picture[i];
        if (!planes[i]) {
            planes[i] = Texture::Create(plane.width, plane.height, TextureFormat::Red);
            material->SetTexture(PlaneNames[i], planes[i]);
        }
        planes[i]->Update(0, 0, plane.width, plane.height, plane.pixels, plane.stride);
    }
    // Only after a successful decode and upload.
    shownFrame = frame;
}
