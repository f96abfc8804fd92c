/*
 * Encodes sample channels as Ogg Vorbis and streams the result to a file. WriteVorbis feeds the
 * channels in chunks to an Encoder, which writes the headers on construction and then each page as
 * it is completed. The library holds samples back between calls, so Finish has to follow the last
 * Write to bring out the rest.
 */
#include "synth/VorbisWriter.h"

#include <vorbis/vorbisenc.h>

#include <fstream>
#include <stdexcept>

namespace Synth {
namespace {

class Encoder {
public:
    Encoder(std::ostream& output, int channelCount, float quality) : output(output) {
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, channelCount, SampleRate, quality) != 0) {
            throw std::runtime_error("The Vorbis encoder refuses these settings");
        }
        vorbis_analysis_init(&state, &info);
        vorbis_block_init(&state, &block);
        ogg_stream_init(&stream, 1);  // a fixed serial number keeps the files the same from run to run
        WriteHeaders();
    }

    ~Encoder() {
        // Reverse order of setup: the block and the analysis state refer to what was set up before
        // them, so the info goes last.
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&state);
        vorbis_info_clear(&info);
    }

    void Write(const std::vector<Signal>& channels, size_t first, int count) {
        float** buffers = vorbis_analysis_buffer(&state, count);
        for (size_t i = 0; i < channels.size(); ++i) std::copy_n(channels[i].data() + first, count, buffers[i]);
        Encode(count);
    }

    // A count of zero tells libvorbis that the stream has ended, so it encodes what it still holds
    // and marks the last packet.
    void Finish() { Encode(0); }

private:
    void WriteHeaders() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&state, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&stream, &header);
        vorbis_comment_clear(&comment);
        // Flushing closes a page that is not yet full, since Vorbis requires audio to start on a
        // fresh one.
        WritePages(ogg_stream_flush);
    }

    void Encode(int count) {
        vorbis_analysis_wrote(&state, count);
        while (vorbis_analysis_blockout(&state, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&state, &packet)) ogg_stream_packetin(&stream, &packet);
            WritePages(ogg_stream_pageout);
        }
    }

    void WritePages(int (*nextPage)(ogg_stream_state*, ogg_page*)) {
        ogg_page page;
        while (nextPage(&stream, &page) != 0) {
            output.write(reinterpret_cast<const char*>(page.header), page.header_len);
            output.write(reinterpret_cast<const char*>(page.body), page.body_len);
        }
    }

    std::ostream& output;
    vorbis_info info{};
    vorbis_dsp_state state{};
    vorbis_block block{};
    ogg_stream_state stream{};
};

}  // namespace

void WriteVorbis(const std::string& path, const std::vector<Signal>& channels, float quality) {
    constexpr size_t ChunkSize = 4096;
    std::ofstream file(path, std::ios::binary);
    Encoder encoder(file, static_cast<int>(channels.size()), quality);
    const size_t length = channels.front().size();
    // For example, 10000 samples go in as 4096, 4096 and 1808.
    for (size_t first = 0; first < length; first += ChunkSize) {
        encoder.Write(channels, first, static_cast<int>(std::min(ChunkSize, length - first)));
    }
    encoder.Finish();
    // A failed stream stays failed, so this one check also catches a file that did not open and
    // earlier writes that went wrong.
    if (!file.flush()) throw std::runtime_error("Cannot write " + path);
}

}  // namespace Synth
