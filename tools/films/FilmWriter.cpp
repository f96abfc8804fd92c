/*
 * Turns pictures into Theora video and interleaves it with finished Vorbis sound. Add converts
 * each picture to three planes at once and keeps them in memory, because Save goes over all frames
 * twice, with a new Encoder each time. The first pass yields only notes, which the second reads to
 * make the final pages. The sound's pages join the same list, and sorting by time merges the two
 * streams.
 */
#include "FilmWriter.h"

#include <theora/theoraenc.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "engine/core/Math.h"
#include "engine/render/Bitmap.h"

namespace {

constexpr int SerialNumber = 2;  // the sound's is 1
// Sort keys below any real time. Ogg wants the page that begins each stream ahead of all others,
// and the remaining headers ahead of the data.
constexpr double FirstPages = -2, HeaderPages = -1;

Vec3 ColorAt(const Bitmap& picture, int x, int y) {
    const Pixel& pixel = picture.At(x, y);
    return Vec3(pixel.r, pixel.g, pixel.b) / 255.0f;
}

// One component of ITU-R BT.601, with one value for each `step` by `step` pixels.
std::vector<unsigned char> MakePlane(const Bitmap& picture, int step, float offset, Vec3 weights) {
    std::vector<unsigned char> plane;
    plane.reserve(picture.pixels.size() / (step * step));
    for (int y = 0; y < picture.height; y += step) {
        for (int x = 0; x < picture.width; x += step) {
            Vec3 sum;
            // With a step of 2, i from 0 to 3 visits the offsets (0, 0), (1, 0), (0, 1) and (1,
            // 1).
            for (int i = 0; i < step * step; ++i) sum += ColorAt(picture, x + i % step, y + i / step);
            // NOLINTNEXTLINE(bugprone-incorrect-roundings): the value is never negative, and the films stay as they are
            plane.push_back(static_cast<unsigned char>(offset + glm::dot(sum, weights) / float(step * step) + 0.5f));
        }
    }
    return plane;
}

// Copies the header and body, because an ogg_page only points into libogg's buffers, which later
// calls reuse.
struct Page {
    Page(const ogg_page& page, double seconds)
        : time(ogg_page_bos(&page) ? FirstPages
               : seconds > 0       ? seconds
                                   : HeaderPages),
          bytes(page.header, page.header + page.header_len) {
        bytes.append(page.body, page.body + page.body_len);
    }

    double time;  // seconds; negative for the headers, which must come first
    std::string bytes;
};

// One pass over a film.
class Encoder {
public:
    Encoder(const FilmWriter::Frame& first, int framesPerSecond, int bitsPerSecond) : framesPerSecond(framesPerSecond) {
        th_info info;
        th_info_init(&info);
        info.frame_width = info.pic_width = first.width;
        info.frame_height = info.pic_height = first.height;
        info.fps_numerator = framesPerSecond;
        info.fps_denominator = info.aspect_numerator = info.aspect_denominator = 1;
        info.pixel_fmt = TH_PF_420;
        info.target_bitrate = bitsPerSecond;
        info.keyframe_granule_shift = 7;  // a key frame at least every 128
        context = th_encode_alloc(&info);
        if (!context) throw std::runtime_error("The Theora encoder refuses these settings");

        // Zero clears the rate flags, frame dropping among them, so that the picture keeps its
        // pace against the sound.
        int neverDropFrames = 0;
        th_encode_ctl(context, TH_ENCCTL_SET_RATE_FLAGS, &neverDropFrames, sizeof(neverDropFrames));
        ogg_stream_init(&stream, SerialNumber);
    }
    Encoder(const Encoder&) = delete;
    ~Encoder() {
        ogg_stream_clear(&stream);
        th_encode_free(context);
    }

    // The first pass. Returns what the second needs to know.
    std::string Measure(std::vector<FilmWriter::Frame>& frames) {
        // This call has to precede the first frame: it switches the encoder to its first pass and
        // returns a placeholder for the summary.
        std::string notes = TakeNotes();
        WriteHeaders();
        for (FilmWriter::Frame& frame : frames) {
            Submit(frame);
            notes += TakeNotes();
            WriteFrame(&frame == &frames.back());
        }
        const std::string summary = TakeNotes();
        // The real summary is known only after the last frame. It is as long as the placeholder
        // and overwrites it, since the second pass must read it first.
        return notes.replace(0, summary.size(), summary);
    }

    std::vector<Page> Encode(std::vector<FilmWriter::Frame>& frames, std::string notes) {
        // Without data, this call switches the encoder to its second pass, which must happen
        // before the first frame.
        th_encode_ctl(context, TH_ENCCTL_2PASS_IN, nullptr, 0);
        WriteHeaders();
        for (FilmWriter::Frame& frame : frames) {
            // The null call asks how many bytes the encoder still wants before the next frame. It
            // may use fewer than it is offered, so only those used are removed before it is asked
            // again.
            while (!notes.empty() && th_encode_ctl(context, TH_ENCCTL_2PASS_IN, nullptr, 0) > 0) {
                const int used = th_encode_ctl(context, TH_ENCCTL_2PASS_IN, notes.data(), notes.size());
                if (used <= 0) throw std::runtime_error("The Theora encoder refuses its own notes");
                notes.erase(0, used);
            }
            Submit(frame);
            WriteFrame(&frame == &frames.back());
        }
        return pages;
    }

private:
    // The encoder owns the buffer that it hands out, so the bytes are copied before the next call.
    std::string TakeNotes() {
        char* notes = nullptr;
        const int size = th_encode_ctl(context, TH_ENCCTL_2PASS_OUT, &notes, sizeof(notes));
        if (size < 0) throw std::runtime_error("The Theora encoder cannot make two passes");
        return {notes, notes + size};
    }

    // Flushes after each header, so that the first has a page of its own and the frames begin on a
    // new one, as Ogg Theora requires.
    void WriteHeaders() {
        th_comment comment;
        th_comment_init(&comment);
        ogg_packet header;
        while (th_encode_flushheader(context, &comment, &header) > 0) Write(header, ogg_stream_flush);
    }

    void Submit(FilmWriter::Frame& frame) {
        const int width = frame.width, height = frame.height;
        th_ycbcr_buffer planes = {{width, height, width, frame.planes[0].data()},
                                  {width / 2, height / 2, width / 2, frame.planes[1].data()},
                                  {width / 2, height / 2, width / 2, frame.planes[2].data()}};
        if (th_encode_ycbcr_in(context, planes) != 0) throw std::runtime_error("The Theora encoder refuses a picture");
        // Counted before WriteFrame, so that even the first frame's page gets a time above 0; at 0
        // it would be sorted among the headers.
        ++frameCount;
    }

    void WriteFrame(bool isLast) {
        ogg_packet packet;
        while (th_encode_packetout(context, isLast, &packet) > 0) Write(packet, ogg_stream_pageout);
    }

    // Packets gather in the stream until `nextPage` gives out a page: ogg_stream_flush does so at
    // once, ogg_stream_pageout when enough has gathered or the stream ends. The page's time is
    // that of the frames submitted so far: 48 frames at 24 a second give 2.0.
    void Write(ogg_packet& packet, int (*nextPage)(ogg_stream_state*, ogg_page*)) {
        ogg_stream_packetin(&stream, &packet);
        ogg_page page;
        while (nextPage(&stream, &page) != 0)
            pages.emplace_back(page, static_cast<double>(frameCount) / framesPerSecond);
    }

    th_enc_ctx* context;
    ogg_stream_state stream{};
    std::vector<Page> pages;
    int framesPerSecond;
    int frameCount = 0;
};

void AddSound(std::vector<Page>& pages, const std::string& vorbisFile, int sampleRate) {
    const auto size = static_cast<long>(vorbisFile.size());
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    vorbisFile.copy(ogg_sync_buffer(&sync, size), vorbisFile.size());
    ogg_sync_wrote(&sync, size);
    ogg_page page;
    for (ogg_int64_t samples = 0; ogg_sync_pageout(&sync, &page) > 0;) {
        // The position is -1 on such a page, so the maximum keeps the one before and times never
        // run backwards. At 48000 samples a second, position 96000 gives 2.0.
        samples = std::max(samples, ogg_page_granulepos(&page));  // a page on which no packet ends has none
        pages.emplace_back(page, static_cast<double>(samples) / sampleRate);
    }
    ogg_sync_clear(&sync);
}

}  // namespace

// White gives 16 + 65.481 + 128.553 + 24.966 = 235 in the first plane. The weights of the other
// two add up to 0, so any grey gives 128 there.
void FilmWriter::Add(const Bitmap& picture) {
    frames.push_back({picture.width,
                      picture.height,
                      {MakePlane(picture, 1, 16, {65.481f, 128.553f, 24.966f}),
                       MakePlane(picture, 2, 128, {-37.797f, -74.203f, 112}),
                       MakePlane(picture, 2, 128, {112, -93.786f, -18.214f})}});
}

void FilmWriter::Save(const std::string& path, int bitsPerSecond, const std::string& vorbisFile, int sampleRate) {
    const std::string notes = Encoder(frames.at(0), framesPerSecond, bitsPerSecond).Measure(frames);
    std::vector<Page> pages = Encoder(frames[0], framesPerSecond, bitsPerSecond).Encode(frames, notes);
    AddSound(pages, vorbisFile, sampleRate);

    // Must be stable: pages of one stream can share a time, as the headers do at -1, and have to
    // stay in order.
    std::ranges::stable_sort(pages, {}, &Page::time);
    std::ofstream file(path, std::ios::binary);
    for (const Page& page : pages) file << page.bytes;
    // One test is enough, since a failed opening or write leaves the stream in its failed state.
    if (!file.flush()) throw std::runtime_error("Cannot write " + path);
}
