/*
 * Unpacks a whole Theora film into memory as compressed packets and decodes pictures from them on
 * demand. The Demultiplexer turns bytes into pages and the pages of one stream into packets; the
 * first three set up the decoder in State, and the rest become the frames, so that a frame's
 * number is its index. Decode then feeds packets in order, as the library keeps the picture that
 * the next one builds on. CheckHeaders takes the same path but stops after the headers.
 */
#include "engine/video/TheoraDecoder.h"

#include <theora/theoradec.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {

constexpr std::string_view TheoraSignature = "\x80theora";
constexpr std::string_view VorbisSignature = "\x01vorbis";
constexpr int HeaderPackets = 3;
constexpr unsigned LongestSide = 4096;  // pixels

using Packet = std::vector<unsigned char>;

// Copies nothing, so the packet must outlive the view. The library accepts the first header only
// when it is marked as the beginning of its stream, and a granule position of -1 means that none
// is known.
ogg_packet View(Packet& packet, bool isFirst = false) {
    ogg_packet view{};
    view.packet = packet.data();
    view.bytes = static_cast<long>(packet.size());
    view.b_o_s = isFirst;
    view.granulepos = -1;
    return view;
}

bool Opens(const ogg_page& page, std::string_view signature) {
    const std::string_view body(reinterpret_cast<const char*>(page.body), page.body_len);
    return ogg_page_bos(&page) && body.starts_with(signature);
}

// Takes the packets of the first Theora stream out of a file's pages.
class Demultiplexer {
public:
    Demultiplexer() {
        ogg_sync_init(&sync);
        // The serial number 0 holds the place until Take finds the film's stream.
        ogg_stream_init(&stream, 0);
    }
    Demultiplexer(const Demultiplexer&) = delete;
    ~Demultiplexer() {
        ogg_stream_clear(&stream);
        ogg_sync_clear(&sync);
    }

    // A whole file.
    void Read(std::string_view file) {
        Feed(file);
        // This asks about the film's stream alone; whether the sound has ended plays no part.
        if (!ogg_stream_eos(&stream)) throw std::runtime_error("its end is missing");
    }

    // The start of a file, which may end in the middle of a page.
    void Feed(std::string_view bytes) {
        const auto size = static_cast<long>(bytes.size());
        // The extra byte keeps the requested buffer from being empty when there are no bytes; the
        // true size is what gets reported as written.
        bytes.copy(ogg_sync_buffer(&sync, size + 1), bytes.size());
        ogg_sync_wrote(&sync, size);

        ogg_page page;
        // A negative result means that bytes were skipped to find the next page, so the loop goes
        // on; 0 means that no whole page is left.
        while (const int found = ogg_sync_pageout(&sync, &page)) {
            if (found > 0) Take(page);
        }
        if (!hasBegun) throw std::runtime_error("not an Ogg Theora file");
    }

    std::vector<Packet> packets;
    bool hasSound = false;

private:
    void Take(ogg_page& page) {
        // Looked at before the return below, so that sound is noticed even when its first page
        // comes before the film's.
        hasSound |= Opens(page, VorbisSignature);
        if (!hasBegun && Opens(page, TheoraSignature)) {
            hasBegun = true;
            ogg_stream_reset_serialno(&stream, ogg_page_serialno(&page));
        }
        // The stream refuses pages with another serial number, which keeps sound and further films
        // out of the packets.
        if (!hasBegun || ogg_stream_pagein(&stream, &page) != 0) return;

        ogg_packet packet;
        while (const int found = ogg_stream_packetout(&stream, &packet)) {
            // A gap in the page numbers shows up here, as a hole between packets.
            if (found < 0) throw std::runtime_error("a part of it is damaged");
            // The packet points into the stream's own memory, which later pages reuse, so its
            // bytes are copied.
            packets.emplace_back(packet.packet, packet.packet + packet.bytes);
        }
    }

    ogg_sync_state sync{};
    ogg_stream_state stream{};
    bool hasBegun = false;
};

}  // namespace

struct TheoraDecoder::State {
    State() {
        th_info_init(&info);
        th_comment_init(&comment);
    }
    State(const State&) = delete;
    ~State() {
        // Either handle is still null if the headers failed; the library takes that as nothing to
        // free.
        th_decode_free(context);
        th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&info);
    }

    // Throws unless the first packets are the headers of a film that can be decoded.
    void ReadHeaders(std::vector<Packet>& packets) {
        if (packets.size() < HeaderPackets) throw std::runtime_error("its headers are damaged");
        for (int i = 0; i < HeaderPackets; ++i) {
            ogg_packet header = View(packets[i], i == 0);
            // 0 would mean picture data where a header is due, so it is refused along with the
            // negative errors.
            if (th_decode_headerin(&info, &comment, &setup, &header) <= 0)
                throw std::runtime_error("its headers are damaged");
        }
        // The picture is measured for the lower limit and the coded frame for the upper one: 1920
        // x 1080 within 1920 x 1088 passes.
        const bool hasUsableSize = std::min(info.pic_width, info.pic_height) > 1 &&
                                   std::max(info.frame_width, info.frame_height) <= LongestSide;
        if (hasUsableSize) context = th_decode_alloc(&info, setup);
        if (!context) throw std::runtime_error("its format is not supported");
    }

    bool IsKeyFrame(int frame) {
        ogg_packet packet = View(frames[frame]);
        return th_packet_iskeyframe(&packet) == 1;
    }

    th_info info{};
    th_comment comment{};
    th_setup_info* setup = nullptr;
    th_dec_ctx* context = nullptr;
    std::vector<Packet> frames;
    // With -1, frame 0 counts as the next in line.
    int decodedFrame = -1;
    bool hasSound = false;
};

TheoraDecoder::TheoraDecoder(std::string_view file) : state(std::make_unique<State>()) {
    Demultiplexer source;
    source.Read(file);
    if (source.packets.size() <= HeaderPackets) throw std::runtime_error("it has no pictures");

    state->ReadHeaders(source.packets);
    state->frames = std::move(source.packets);
    // The headers go, so that index 0 is the first picture.
    state->frames.erase(state->frames.begin(), state->frames.begin() + HeaderPackets);
    state->hasSound = source.hasSound;
}

TheoraDecoder::~TheoraDecoder() = default;

void TheoraDecoder::CheckHeaders(std::string_view start) {
    Demultiplexer source;
    source.Feed(start);
    State().ReadHeaders(source.packets);
}

int TheoraDecoder::FrameCount() const { return static_cast<int>(state->frames.size()); }

double TheoraDecoder::FramesPerSecond() const {
    return static_cast<double>(state->info.fps_numerator) / state->info.fps_denominator;
}

bool TheoraDecoder::HasSound() const { return state->hasSound; }

// `frame` must be from 0 to FrameCount() - 1. With key frames at 0 and 64 and frame 10 decoded,
// asking for 12 decodes 11 and 12, asking for 70 starts at 64, and asking for 5 goes back to 0.
// Asking for 10 again decodes nothing and returns the same picture.
TheoraDecoder::Picture TheoraDecoder::Decode(int frame) {
    // A frame builds on those before it, back to a key frame or to the one that is decoded already.
    int next = frame == state->decodedFrame ? frame + 1 : frame;
    while (next > 0 && next != state->decodedFrame + 1 && !state->IsKeyFrame(next)) --next;
    for (; next <= frame; ++next) {
        const ogg_packet packet = View(state->frames[next]);
        if (th_decode_packetin(state->context, &packet, nullptr) < 0) throw std::runtime_error("a frame is damaged");
        // Set after each packet, so that after a failure it still names the last frame that was
        // accepted.
        state->decodedFrame = next;
    }

    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(state->context, planes);
    const th_info& info = state->info;
    Picture picture;
    for (size_t i = 0; i < picture.size(); ++i) {
        // The picture is a window in the coded frame, and the colour planes may have half its resolution.
        const th_img_plane& plane = planes[i];
        // Multiplies before dividing to keep whole numbers exact: in a coded frame 1920 wide with
        // a colour plane of 960, 640 pixels become 640 * 960 / 1920 = 320.
        const auto across = [&](unsigned pixels) { return static_cast<int>(pixels * plane.width / info.frame_width); };
        const auto down = [&](unsigned pixels) { return static_cast<int>(pixels * plane.height / info.frame_height); };
        picture[i] = {plane.data + down(info.pic_y) * plane.stride + across(info.pic_x), across(info.pic_width),
                      down(info.pic_height), plane.stride};
    }
    return picture;
}
