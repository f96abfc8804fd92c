#pragma once

#include <array>
#include <string>
#include <vector>

struct Bitmap;

// Collects pictures whose sides are multiples of 16, and writes them with a sound as one Ogg Theora file.
class FilmWriter {
public:
    struct Frame {
        int width = 0, height = 0;
        std::array<std::vector<unsigned char>, 3> planes;
    };

    explicit FilmWriter(int framesPerSecond) : framesPerSecond(framesPerSecond) {}

    void Add(const Bitmap& picture);
    double Length() const { return static_cast<double>(frames.size()) / framesPerSecond; }  // seconds
    // Encodes twice, to spend the bits where they show. Throws std::runtime_error on failure.
    void Save(const std::string& path, int bitsPerSecond, const std::string& vorbisFile, int sampleRate);

private:
    int framesPerSecond;
    std::vector<Frame> frames;
};
