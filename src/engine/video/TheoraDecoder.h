#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

// Reads the pictures of an Ogg Theora file, in any order. Opening it only finds the frames; none is decoded.
class TheoraDecoder {
public:
    struct Plane {
        const std::uint8_t* pixels;  // the top row first
        int width, height;
        int stride;  // bytes from one row to the next
    };
    using Picture = std::array<Plane, 3>;  // luma, blue difference, red difference

    // Throws std::runtime_error unless the bytes hold a whole film.
    explicit TheoraDecoder(std::string_view file);
    ~TheoraDecoder();

    // Throws std::runtime_error unless the first bytes of a file hold the headers of a film that can be played.
    static void CheckHeaders(std::string_view start);

    int FrameCount() const;
    double FramesPerSecond() const;
    double Length() const { return FrameCount() / FramesPerSecond(); }  // seconds
    bool HasSound() const;                                              // a Vorbis stream lies beside the pictures

    // Valid until the next call. Throws std::runtime_error for a damaged frame.
    Picture Decode(int frame);

private:
    struct State;
    std::unique_ptr<State> state;
};
