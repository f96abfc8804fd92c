#include "engine/video/OggPages.h"

#include <ogg/ogg.h>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace {

constexpr std::size_t LongestPage = 27 + 255 + 255 * 255;  // bytes: the header, the segment table and the segments

// Splits bytes into pages, and tells which bytes were no page.
class Pages {
public:
    explicit Pages(std::string_view bytes) {
        ogg_sync_init(&sync);
        const auto size = static_cast<long>(bytes.size());
        bytes.copy(ogg_sync_buffer(&sync, size + 1), bytes.size());
        ogg_sync_wrote(&sync, size);
    }
    Pages(const Pages&) = delete;
    ~Pages() { ogg_sync_clear(&sync); }

    // False at the end of the bytes. Bytes that are no page, cut off or damaged, are passed over and counted.
    bool Next(ogg_page& page) {
        for (;;) {
            const long found = ogg_sync_pageseek(&sync, &page);
            if (found == 0) return false;
            end += std::abs(found);
            if (found > 0) return true;
            skipped += -found;
        }
    }

    std::size_t end = 0;  // of the last page, or of the bytes passed over after it
    std::size_t skipped = 0;

private:
    ogg_sync_state sync{};
};

// Each page is whole and in its place, up to the last whole one. Returns the number of each stream's next page, -1 once
// it has ended.
std::map<int, long> CheckOrder(Pages& pages) {
    std::map<int, long> nextPageOf;
    ogg_page page;
    while (pages.Next(page)) {
        if (pages.skipped > 0) throw std::runtime_error("a part of it is damaged");
        const auto [stream, isNew] = nextPageOf.try_emplace(ogg_page_serialno(&page), 0);
        if (isNew != (ogg_page_bos(&page) != 0) || ogg_page_pageno(&page) != stream->second) {
            throw std::runtime_error(stream->second < 0 ? "a stream goes on after its end" : "a part of it is missing");
        }
        stream->second = ogg_page_eos(&page) ? -1 : stream->second + 1;
    }
    return nextPageOf;
}

}  // namespace

void OggPages::CheckEnd(std::string_view file) {
    const std::size_t tail = std::min(file.size(), LongestPage);
    Pages pages(file.substr(file.size() - tail));
    std::map<int, bool> hasEnded;  // by stream: a film's sound may end a few pages before its pictures do
    ogg_page page;
    bool endsStream = false;
    std::size_t lastEnd = 0;
    while (pages.Next(page)) {
        endsStream = ogg_page_eos(&page) != 0;
        hasEnded[ogg_page_serialno(&page)] = endsStream;
        lastEnd = pages.end;
    }
    if (!endsStream || lastEnd != tail ||
        std::ranges::any_of(hasEnded, [](const auto& stream) { return !stream.second; })) {
        throw std::runtime_error("its end is missing");
    }
}

void OggPages::CheckStart(std::string_view start) {
    Pages pages(start);
    CheckOrder(pages);
}

void OggPages::CheckAll(std::string_view file) {
    Pages pages(file);
    const std::map<int, long> nextPageOf = CheckOrder(pages);
    if (pages.skipped > 0 || pages.end != file.size() || nextPageOf.empty() ||
        std::ranges::any_of(nextPageOf, [](const auto& stream) { return stream.second >= 0; })) {
        throw std::runtime_error("its end is missing");
    }
}
