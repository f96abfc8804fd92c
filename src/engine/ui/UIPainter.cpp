#include "engine/ui/UIPainter.h"

#include <algorithm>
#include <utility>
#include "engine/ui/GlyphAtlas.h"

namespace {

// What the shader makes of a quad.
enum class Kind { Shape, TexturedShape, Glow, Glyph };

// At full highlight:
constexpr float Lightening = 0.14f;  // of the way to white
constexpr float AlphaGain = 0.35f;

// From this many pixels on, the middle of a box is worth a draw call of its own with the shader's plain variant.
constexpr float MinPlainPixels = 40000;

// The quarters of a box, in the order of Box::radius.
const Vec2 Quarters[] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
const Vec2 QuadCorners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};

Vec2 PointIn(Rect rect, Vec2 fraction) { return rect.min * (1.0f - fraction) + rect.max * fraction; }

Vertex Mix(const Vertex& a, const Vertex& b, float t) {
    return {Math::Lerp(a.position, b.position, t), Math::Lerp(a.uv, b.uv, t), Math::Lerp(a.color, b.color, t),
            Math::Lerp(a.shape, b.shape, t), Math::Lerp(a.extra, b.extra, t)};
}

// A convex outline; each side of a clipping rectangle adds at most one corner to a quad.
struct Polygon {
    std::array<Vertex, 8> corners;
    size_t count = 0;

    // The part where `sign * (position[axis] - limit)` is not negative.
    Polygon Cut(int axis, float limit, float sign) const {
        Polygon kept;
        for (size_t i = 0; i < count; ++i) {
            const Vertex& from = corners[i];
            const Vertex& to = corners[(i + 1) % count];
            const float fromDepth = sign * (from.position[axis] - limit);
            const float toDepth = sign * (to.position[axis] - limit);
            if (fromDepth >= 0) kept.Add(from);
            if (fromDepth * toDepth < 0) kept.Add(Mix(from, to, fromDepth / (fromDepth - toDepth)));
        }
        return kept;
    }

    void Add(const Vertex& corner) {
        if (count < corners.size()) corners[count++] = corner;
    }
};

}  // namespace

UIPainter::UIPainter(DrawList& list, const DrawStyle& style, const std::optional<Vec3>& sortPoint)
    : list(list), style(style), sortPoint(sortPoint.value_or(Vec3())), isOnScreen(!sortPoint) {}

bool UIPainter::Begin(const Mat4& newPose, float newAlpha, float newHighlight, const std::optional<Rect>& newClip) {
    const DrawView& view = list.View();
    pose = newPose;
    alpha = newAlpha;
    highlight = newHighlight;
    clip = isOnScreen ? newClip : std::nullopt;

    const float scale = std::min(glm::length(Vec3(pose[0])), glm::length(Vec3(pose[1])));
    if (!(scale > 0)) return false;
    pixel = (isOnScreen ? 1 : view.pixelSize * glm::distance(Vec3(pose[3]), view.position)) / scale;
    return true;
}

// Each quarter is drawn by itself: within one, the distances to the two nearest sides vary linearly and there is only
// one radius. The empty middle of a band or a glow is left out, as filling it would be most of the work.
void UIPainter::Draw(const Box& box) {
    const Vec2 half = box.area.Size() * 0.5f;
    if (!box.brush.IsVisible() || half.x <= 0 || half.y <= 0 || box.sweep <= 0) return;

    const Vec2 outer = half + box.glowSize + pixel;
    const float largestRadius = std::max({box.radius[0], box.radius[1], box.radius[2], box.radius[3]});
    const Vec2 inner = half - std::max({0.0f, largestRadius, box.thickness}) - pixel;
    const bool hasMiddle = inner.x > 0 && inner.y > 0;
    const bool isHollow = hasMiddle && (box.thickness > 0 || box.glowSize > 0);
    const bool hasPlainMiddle = hasMiddle && !isHollow && !box.texture && box.sweep >= 1 &&
                                4 * inner.x * inner.y > MinPlainPixels * pixel * pixel;

    if (hasPlainMiddle)
        for (Vec2 side : Quarters) Emit(PartOf(box, {{}, inner}, side, 0), nullptr);

    const Texture* texture = box.texture ? box.texture : GlyphAtlas::CurrentTexture();
    for (int i = 0; i < 4; ++i) {
        const float radius = Math::Clamp(box.radius[i], 0.0f, std::min(half.x, half.y));
        auto draw = [&](Rect part) { Emit(PartOf(box, part, Quarters[i], radius), texture); };
        if (isHollow || hasPlainMiddle) {
            draw({{0, inner.y}, {inner.x, outer.y}});
            draw({{inner.x, 0}, {outer.x, inner.y}});
            draw({inner, outer});
        } else {
            draw({{}, outer});
        }
    }
}

// `part` counts from the box's centre towards `side`.
UIPainter::Quad UIPainter::PartOf(const Box& box, Rect part, Vec2 side, float radius) const {
    const Kind kind = box.glowSize > 0 ? Kind::Glow : box.texture ? Kind::TexturedShape : Kind::Shape;
    Quad quad;
    for (size_t i = 0; i < quad.size(); ++i) {
        const Vec2 reach = PointIn(part, QuadCorners[i]);
        const Vec2 offset = reach * side;
        const Vec2 point = box.area.Center() + offset;
        quad[i].position = {point, 0};
        if (box.texture)
            quad[i].uv =
                Vec2(point.x - box.textureArea.min.x, box.textureArea.max.y - point.y) / box.textureArea.Size();
        quad[i].color = Shade(box.brush.At(offset / box.area.Size()));
        quad[i].shape = {reach - box.area.Size() * 0.5f, radius, kind == Kind::Glow ? box.glowSize : box.thickness};
        quad[i].extra = {float(kind), box.sweep, offset};
    }
    return quad;
}

void UIPainter::Draw(const Glyph& glyph) {
    const GlyphAtlas::Entry entry = GlyphAtlas::Find(glyph.id);
    if (entry.quad.Size().x == 0) return;

    // In the atlas's values, which run from 0 to 1 over twice its spread.
    constexpr float ValuePerEm = GlyphAtlas::TexelsPerEm / (2.0f * GlyphAtlas::Spread);
    constexpr float ValuePerUv = GlyphAtlas::Size / (2.0f * GlyphAtlas::Spread);
    Quad quad;
    for (size_t i = 0; i < quad.size(); ++i) {
        quad[i].position = {glyph.origin + PointIn(entry.quad, QuadCorners[i]) * glyph.size, 0};
        quad[i].uv = PointIn(entry.uv, QuadCorners[i]);
        quad[i].color = Shade(glyph.color);
        quad[i].shape = {quad[i].uv * ValuePerUv, glyph.swell * ValuePerEm, glyph.blur * ValuePerEm};
        quad[i].extra = {float(Kind::Glyph), 1, 0, 0};
    }
    Emit(quad, GlyphAtlas::CurrentTexture());
}

Color UIPainter::Shade(Color color) const {
    const float opacity = std::min(1.0f, color.a * (1 + AlphaGain * highlight));
    return Math::Lerp(color, Color::White, Lightening * highlight).WithAlpha(opacity * alpha);
}

void UIPainter::Draw(Rect area, const Material& material, Color color) {
    const auto corner = [&](Vec2 share) {
        return Vertex{Vec3(area.min + area.Size() * share, 0), {share.x, 1 - share.y}, Shade(color), {}, {}};
    };
    const Material* usual = std::exchange(style.material, &material);
    Emit({corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})}, nullptr);
    style.material = usual;
}

void UIPainter::Emit(Quad quad, const Texture* texture) {
    for (Vertex& vertex : quad) vertex.position = pose * Vec4(vertex.position, 1);
    style.texture = texture;
    if (clip && !std::ranges::all_of(quad, [&](const Vertex& vertex) { return clip->Contains(vertex.position); }))
        EmitClipped(quad);
    else
        std::ranges::copy(quad, list.AddQuads(style, sortPoint, 1).begin());
}

void UIPainter::EmitClipped(const Quad& quad) {
    Polygon polygon;
    for (const Vertex& corner : quad) polygon.Add(corner);
    for (int axis : {0, 1}) polygon = polygon.Cut(axis, clip->min[axis], 1).Cut(axis, clip->max[axis], -1);

    for (size_t i = 2; i < polygon.count; ++i) {
        const Vertex triangle[] = {polygon.corners[0], polygon.corners[i - 1], polygon.corners[i]};
        std::ranges::copy(triangle, list.AddTriangles(style, sortPoint, 1).begin());
    }
}
