#include "engine/ui/GlyphAtlas.h"

#include <unordered_map>

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/render/Texture.h"

namespace {

constexpr int Oversampling = 2;
constexpr float Far = 1e6f;

// Replaces each of `count` values, `stride` apart, by the least of (value + squared distance) over the whole line: the
// lower envelope of parabolas, after Felzenszwalb and Huttenlocher.
void SpreadAlongLine(float* line, int count, int stride) {
    struct Parabola {
        int at;
        float base;
        float start;  // from where it is the lowest
    };
    std::vector<Parabola> envelope;
    envelope.reserve(count);
    for (int i = 0; i < count; ++i) {
        Parabola next{i, line[i * stride], -Math::Infinity};
        while (!envelope.empty()) {
            const Parabola& last = envelope.back();
            next.start = (next.base - last.base + float(i * i - last.at * last.at)) / float(2 * (i - last.at));
            if (next.start > last.start) break;
            envelope.pop_back();
        }
        envelope.push_back(next);
    }
    size_t lowest = 0;
    for (int i = 0; i < count; ++i) {
        while (lowest + 1 < envelope.size() && envelope[lowest + 1].start < float(i)) ++lowest;
        line[i * stride] = envelope[lowest].base + float((i - envelope[lowest].at) * (i - envelope[lowest].at));
    }
}

// Each pixel's squared distance to the ink, or to the paper. A partly covered pixel says how far off the outline is.
std::vector<float> SquaredDistances(const GlyphCoverage& glyph, bool toInk) {
    std::vector<float> field(glyph.pixels.size());
    for (size_t i = 0; i < field.size(); ++i) {
        const float covered = float(toInk ? glyph.pixels[i] : 255 - glyph.pixels[i]) / 255;
        const float gap = std::max(0.0f, 0.5f - covered);
        field[i] = covered == 0 ? Far : gap * gap;
    }
    for (int x = 0; x < glyph.width; ++x) SpreadAlongLine(&field[x], glyph.height, glyph.width);
    for (int y = 0; y < glyph.height; ++y) SpreadAlongLine(&field[y * glyph.width], glyph.width, 1);
    return field;
}

// The atlas's texels for an oversampled glyph: half-way on the outline, and more inside.
std::vector<uint8_t> DistanceField(const GlyphCoverage& glyph) {
    const std::vector<float> toInk = SquaredDistances(glyph, true);
    const std::vector<float> toPaper = SquaredDistances(glyph, false);
    const int width = glyph.width / Oversampling;
    std::vector<float> sums(glyph.pixels.size() / (Oversampling * Oversampling));
    for (int y = 0; y < glyph.height; ++y) {
        for (int x = 0; x < glyph.width; ++x) {
            const int pixel = y * glyph.width + x;
            sums[y / Oversampling * width + x / Oversampling] += std::sqrt(toPaper[pixel]) - std::sqrt(toInk[pixel]);
        }
    }
    std::vector<uint8_t> texels(sums.size());
    for (size_t i = 0; i < sums.size(); ++i) {
        const float depth = sums[i] / (Oversampling * Oversampling * Oversampling);
        texels[i] = uint8_t(Math::RoundToInt(255 * Math::Clamp01(0.5f + depth / (2 * GlyphAtlas::Spread))));
    }
    return texels;
}

// Glyphs stand in rows, from the top left.
struct Page {
    std::shared_ptr<Texture> texture = Texture::Create(GlyphAtlas::Size, GlyphAtlas::Size, TextureFormat::Red);
    std::unordered_map<GlyphId, GlyphAtlas::Entry> entries;
    int x = 0;
    int y = 0;
    int rowHeight = 0;
};

struct Atlas {
    Page page;
    // The pages filled up in the frame of the last to fill up: what that frame has gathered may still refer to them.
    std::vector<std::shared_ptr<Texture>> previous;
    int previousFrame = -1;

    void MakeRoom(int width, int height) {
        if (page.x + width > GlyphAtlas::Size) {
            page.y += page.rowHeight;
            page.x = page.rowHeight = 0;
        }
        if (page.y + height > GlyphAtlas::Size) {
            if (previousFrame != Time::FrameCount()) previous.clear();
            previousFrame = Time::FrameCount();
            previous.push_back(std::move(page.texture));
            page = {};
        }
        page.rowHeight = std::max(page.rowHeight, height);
    }

    GlyphAtlas::Entry Add(GlyphId id) {
        constexpr int PixelsPerEm = GlyphAtlas::TexelsPerEm * Oversampling;
        const GlyphCoverage glyph = Typesetter::Rasterize(id, PixelsPerEm, GlyphAtlas::Spread * Oversampling);
        if (glyph.pixels.empty()) return {};

        const int width = glyph.width / Oversampling;
        const int height = glyph.height / Oversampling;
        MakeRoom(width, height);
        page.texture->Update(page.x, page.y, width, height, DistanceField(glyph).data(), width);

        const Vec2 corner = glyph.topLeft - Vec2(0, glyph.height);
        const Rect quad{corner / float(PixelsPerEm), (corner + Vec2(glyph.width, glyph.height)) / float(PixelsPerEm)};
        const Rect uv{Vec2(page.x, page.y + height) / float(GlyphAtlas::Size),
                      Vec2(page.x + width, page.y) / float(GlyphAtlas::Size)};
        page.x += width;
        return {quad, uv};
    }
};

PerRun<Atlas> atlas;

}  // namespace

GlyphAtlas::Entry GlyphAtlas::Find(GlyphId glyph) {
    if (auto known = atlas->page.entries.find(glyph); known != atlas->page.entries.end()) return known->second;
    Entry entry = atlas->Add(glyph);
    atlas->page.entries.emplace(glyph, entry);
    return entry;
}

const Texture* GlyphAtlas::CurrentTexture() { return atlas->page.texture.get(); }
