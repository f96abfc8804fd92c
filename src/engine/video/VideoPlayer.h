#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/ui/Graphic.h"
#include "engine/video/VideoClip.h"

class AudioSource;
class Material;
class Texture;
class TheoraDecoder;

// Shows a film as large as it fits in its object's rectangle. Its clock is that of its sound, so the two stay in step
// whatever the frame rate or time scale. A picture is decoded only when it is drawn.
//
//     VideoPlayer: {audioSource: .}
//     AudioSource: {}
class VideoPlayer final : public Graphic {
public:
    // Raised in an update, never from inside Play. It has stopped at an error or the end, but still tells how far it
    // got.
    Event<> OnStarted, OnEndReached;
    Event<const std::string&> OnError;

    VideoPlayer();
    ~VideoPlayer() override;

    void Declare(Fields& fields) override;
    void Paint(UIPainter& painter, Rect area) override;

    void SetClip(VideoClip value);  // stops it
    void Play();                    // from the beginning
    void Stop();
    bool IsPlaying() const { return decoder != nullptr; }
    // Seconds; both are 0 before the start and after Stop.
    double PlaybackTime() const { return time; }
    double Length() const { return length; }

    void SetMute(bool mute);

private:
    void Update() override;
    void OnDisabled() override { Stop(); }

    void Open();
    void Advance();
    void Close();
    void ShowFrame(int frame);

    Ref<AudioSource> audioSource;
    VideoClip clip;

    bool isStarting = false;
    std::unique_ptr<TheoraDecoder> decoder;
    std::optional<std::string> failure;  // reported in the next update
    double time = 0;
    double length = 0;
    double lastRealTime = 0;

    std::shared_ptr<Material> material;
    std::array<std::shared_ptr<Texture>, 3> planes;
    int shownFrame = -1;
};
