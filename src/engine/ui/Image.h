#pragma once

#include <memory>
#include <optional>

#include "engine/core/Enum.h"
#include "engine/ui/Brush.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Typesetter.h"

class Texture;

// What an Image can show in place of a plain shape. In content: the name of an icon of the Material icon font, such as
// `volume_off`, or the path of a texture.
struct Sprite {
    std::optional<GlyphId> icon;
    std::shared_ptr<Texture> texture;

    static Sprite FromNode(const Node& node);
    explicit operator bool() const { return icon || texture; }
    bool operator==(const Sprite&) const = default;
};

// Contain shows all of a texture and Cover fills the rectangle; both keep its proportions.
enum class ImageScaling { Contain, Cover, Stretch };
ENUM_NAMES(ImageScaling, Contain, Cover, Stretch)

// How part of an image is shown: from the left, from the bottom, or clockwise from the top.
enum class FillMode { Horizontal, Vertical, Radial };
ENUM_NAMES(FillMode, Horizontal, Vertical, Radial)

// A rounded box, circle, ring, icon or texture, sharp at any size.
//
//     Image: {fill: [glassLight, glass], radius: 18, edge: rim, glow: accent 20%}
//     Image: {round: true, thickness: 6, fill: accent, fillMode: Radial, fillAmount: 0.25}
//     Image: {icon: settings, color: accent}
//     Image: {texture: textures/ui/logo.png}
//
//     fill         a Brush; white unless given, `clear` for none
//     radius       of the corners: one number or [top left, top right, bottom right, bottom left]
//     round        true: a circle or a pill
//     thickness    above 0: only a band this wide along the outline is filled
//     edge         a Brush for a line just inside the outline, `edgeWidth` wide
//     glow         a Brush for light, or shadow, that fades out over `glowSize` around the outline or the icon
//     scaling      of a texture, which is cut to the shape
//     fillAmount   0 to 1, by `fillMode`
//
// `color` multiplies fill, edge and glow alike: use it for what the game tints or fades, and `fill` for the design.
class Image final : public Graphic {
public:
    void Declare(Fields& fields) override;
    void Paint(UIPainter& painter, Rect area) override;

    void SetSprite(::Sprite value) { sprite = std::move(value); }
    void SetFillAmount(float value) { fillAmount = Math::Clamp01(value); }
    void SetRadius(Vec4 value) { radius = value; }

private:
    void PaintIcon(UIPainter& painter, Rect area) const;
    void PaintShape(UIPainter& painter, Rect area) const;

    ::Sprite sprite;
    ImageScaling scaling = ImageScaling::Contain;
    Brush fill;
    Vec4 radius;
    bool round = false;
    float thickness = 0;
    Brush edge = ::Color::Clear;
    float edgeWidth = 1.5f;
    Brush glow = ::Color::Clear;
    float glowSize = 16;
    FillMode fillMode = FillMode::Horizontal;
    float fillAmount = 1;
};
