// The drawn pictures: the game's logo and icon, the studio's mark and the hand of the gesture hints.

#include <span>

#include "Canvas.h"
#include "Catalogue.h"
#include "Stage.h"

namespace {

// The word mark's letters are strokes, cut off flat at the cap line (y = 0) and the base line.
constexpr float CapHeight = 100;
constexpr float Weight = 17;
// A stroke centred on y = Top has its upper edge on the cap line.
constexpr float Top = Weight / 2, Middle = CapHeight / 2;
constexpr float WordWidth = 952;
constexpr vec2 PlanetCentre(750, Middle);
constexpr vec4 LogoGlow(Rgb(0x2890ff), 0.85f);

void FillPolygon(Canvas& canvas, float left, std::initializer_list<vec2> corners) {
    cairo_save(canvas);
    cairo_translate(canvas, left, 0);
    canvas.AddLines(corners);
    // Cairo's path is not part of the saved state, so the shape stays shifted by `left` while the
    // caller's coordinates come back.
    cairo_restore(canvas);
    cairo_fill(canvas);
}

void DrawV(Canvas& canvas) {
    FillPolygon(canvas, 0, {{0, 0}, {21, 0}, {60, 78}, {99, 0}, {120, 0}, {69, 100}, {51, 100}});
}

// Every letter but the O.
void DrawLetters(Canvas& canvas) {
    DrawV(canvas);
    // An E of three bars without a stem, at y = 0, 41.5 and 83; the middle one is shorter.
    for (float y : {0.0f, Middle - Top, CapHeight - Weight}) {
        const float end = y == Middle - Top ? 78 : 94;
        FillPolygon(canvas, 140, {{0, y}, {end, y}, {end - 9, y + Weight}, {0, y + Weight}});
    }
    // One stroke of the X is whole and the other is two pieces that stop short of it, leaving a
    // gap at the crossing.
    FillPolygon(canvas, 252, {{0, 0}, {24, 0}, {112, 100}, {88, 100}});
    FillPolygon(canvas, 252, {{88, 0}, {112, 0}, {77, 40}, {65, 26}});
    FillPolygon(canvas, 252, {{0, 100}, {24, 100}, {47, 74}, {35, 60}});
    FillPolygon(canvas, 378, {{0, 100}, {21, 100}, {60, 22}, {99, 100}, {120, 100}, {69, 0}, {51, 0}});

    canvas.AddLines({{518, Top}, {584, Top}});
    cairo_arc(canvas, 584, Top + 24, 24, -Pi / 2, Pi / 2);
    cairo_line_to(canvas, 518 + Top, Top + 48);
    cairo_line_to(canvas, 518 + Top, CapHeight);
    canvas.AddLines({{648, 0}, {648, CapHeight}});
    canvas.Stroke(Weight);
    FillPolygon(canvas, 518, {{44, 60}, {68, 60}, {102, 100}, {78, 100}});

    FillPolygon(canvas, WordWidth - 108,
                {{0, 100}, {0, 0}, {18, 0}, {91, 74}, {91, 0}, {108, 0}, {108, 100}, {90, 100}, {17, 26}, {17, 100}});
}

// The O is a ringed planet: the ring passes behind its top and before its bottom.
void DrawPlanetLetter(Canvas& canvas) {
    constexpr vec2 RingRadii(86, 21);
    constexpr float RingTilt = -0.5f;
    // The group is a layer of its own, so the erasing below cuts the ring but not the letters
    // already drawn. Afterwards the group itself is the source, so callers must choose a colour
    // before they draw again.
    cairo_push_group(canvas);
    cairo_save(canvas);
    canvas.UseColour(0xffc060);
    // Y points down, so the angles from Pi to Tau are the upper half, the one behind the planet.
    canvas.AddEllipse(PlanetCentre, RingRadii, RingTilt, Pi, Tau);
    canvas.Stroke(4);
    cairo_restore(canvas);

    // A stroke 58 wide on a radius of 29 clears the whole disc to radius 58, 5 beyond the O's
    // outer edge at 41.5 + 3 + 8.5 = 53.
    canvas.AddEllipse(PlanetCentre, vec2(29), 0);
    canvas.EraseAround(58);
    // Erasing keeps the path, which would otherwise be stroked along with the O.
    cairo_new_path(canvas);
    canvas.AddEllipse(PlanetCentre, vec2(Middle - Top + 3), 0);
    canvas.Stroke(Weight);

    // The cleared arc stops 0.3 short of both ends, where the front half must meet the back half;
    // the overlap of 0.02 below closes the seam.
    canvas.AddEllipse(PlanetCentre, RingRadii, RingTilt, 0.3f, Pi - 0.3f);
    canvas.EraseAround(15);
    cairo_new_path(canvas);
    canvas.UseColour(0xffc060);
    canvas.AddEllipse(PlanetCentre, RingRadii, RingTilt, -0.02f, Pi + 0.02f);
    canvas.Stroke(4.6f);
    cairo_pop_group_to_source(canvas);
    cairo_paint(canvas);
}

// A hairline that thins toward `tip`.
void DrawRule(Canvas& canvas, vec2 root, vec2 tip) {
    FillPolygon(canvas, 0, {root - vec2(0, 1.6f), tip, root + vec2(0, 1.6f)});
}

// `localName` goes under the mark, for languages that are not written in Latin letters.
Image Logo(const std::string& localName, const std::string& font, float letterSpacing) {
    constexpr float Scale = 1.44f, Centre = WordWidth / 2, RuleY = 146;
    Canvas canvas(1536, 384);
    // Centres the word: it is 952 * 1.44 = 1371 pixels wide, with about 82.5 left on either side.
    cairo_translate(canvas, 768 - Centre * Scale, 84);
    cairo_scale(canvas, Scale, Scale);
    canvas.UseGradient({0, 0}, {0, CapHeight}, {0xffffff, 0xf4fbff, 0xb4e0ff, 0x70b8f8});
    DrawLetters(canvas);
    DrawPlanetLetter(canvas);

    canvas.UseColour(0xffc060);
    FillPolygon(canvas, 438, {{0, 62}, {17, 100}, {0, 90}, {-17, 100}});  // a ship in place of the A's bar

    canvas.UseColour(0xb4e4ff);
    const float gap = localName.empty() ? 22 : 230;
    DrawRule(canvas, {Centre - gap, RuleY}, {0, RuleY});
    DrawRule(canvas, {Centre + gap, RuleY}, {WordWidth, RuleY});
    if (localName.empty()) {
        FillPolygon(canvas, Centre, {{-9, RuleY}, {0, RuleY - 6}, {9, RuleY}, {0, RuleY + 6}});
    } else {
        canvas.Write(localName, font + " 42px", {Centre, RuleY + 2}, letterSpacing);
    }
    return canvas.WithGlow(LogoGlow, 26);
}

// A Z within a Q, whose tail carries on from the Z's foot.
Image StudioMark() {
    constexpr vec2 Centre(512, 200);
    Canvas canvas(1024, 512);
    canvas.UseGradient(Centre - 120.0f, Centre + 120.0f, {0x70e8ff, 0x5890ff, 0xb070ff});
    canvas.AddEllipse(Centre, vec2(118), 0);
    canvas.Stroke(20);

    cairo_set_line_cap(canvas, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);
    canvas.UseColour(0xffffff);
    canvas.AddLines({Centre + vec2(-48, -48), Centre + vec2(48, -48), Centre + vec2(-48, 48), Centre + vec2(48, 48),
                     Centre + vec2(118, 118)});
    // Clears 11 beyond each side of the stroke to come, which parts the ring where the tail
    // crosses it; the kept path is then stroked.
    canvas.EraseAround(42);
    canvas.Stroke(20);
    canvas.Write("ZQ GAMES", "Jura Bold 68px", {512, 410}, 18);
    return canvas.WithGlow({Rgb(0x4878ff), 0.5f}, 24);
}

Image Icon() {
    constexpr int Size = 256;
    Stage stage(Size);
    stage.DrawSky(BlueNebula, {0.1f, -0.8f, 1});
    stage.DrawGlobe({TemperateWorld, {0.25f, -1.2f, 0}, 1.05f, 0x50a8ff, WeatherClouds});
    const Image backdrop = stage.Finish();

    Canvas canvas(Size, Size);
    cairo_translate(canvas, 38, 50);
    cairo_scale(canvas, 1.5, 1.5);
    canvas.UseGradient({0, 0}, {0, CapHeight}, {0xffffff, 0xffffff, 0xd0ecff});
    DrawV(canvas);
    canvas.UseColour(0xffc060);
    FillPolygon(canvas, 60, {{0, 44}, {20, 0}, {0, 11}, {-20, 0}});
    const Image letter = canvas.WithGlow({Rgb(0x04103c), 1.1f}, 14);

    return Image(Size, Size, [&](vec2 uv) {
        // Distance from a square of half-size 0.29, less a corner radius of 0.2: the edge lies
        // 0.49 from the middle, the inside is negative, and the rim is softened over about two
        // pixels.
        const float beyondEdge = length(max(abs(uv - 0.5f) - 0.29f, 0.0f)) - 0.2f;  // of a rounded square
        const vec4 front = letter.Sample(uv);
        return vec4(mix(vec3(backdrop.Sample(uv)), vec3(front), front.a), Ramp(0.004f, -0.004f, beyondEdge));
    });
}

// A right hand, its index finger raised; the fingertip is at (108, 20).
Image Hand() {
    constexpr float FingerRadius = 15;
    constexpr vec2 Knuckles[] = {{108, 35}, {138, 107}, {168, 116}, {198, 128}};
    Canvas canvas(256, 256);
    cairo_set_line_cap(canvas, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(canvas, 93, 160);
    // Each arc passes over a finger's top from left to right, and cairo links one arc to the next
    // with a straight line, which forms the finger's side.
    for (vec2 knuckle : Knuckles) cairo_arc(canvas, knuckle.x, knuckle.y, FingerRadius, Pi, Tau);
    cairo_line_to(canvas, 213, 172);
    cairo_curve_to(canvas, 213, 208, 192, 232, 160, 232);
    cairo_line_to(canvas, 140, 232);
    cairo_curve_to(canvas, 118, 232, 104, 224, 92, 208);
    cairo_line_to(canvas, 49, 153);
    cairo_curve_to(canvas, 37, 136, 57, 121, 71, 135);
    cairo_close_path(canvas);
    canvas.UseGradient({0, 20}, {0, 232}, {0xffffff, 0xf4faff, 0xbcdcf8});
    // The outline stays for the stroke below, which draws it together with the creases between the
    // fingers.
    cairo_fill_preserve(canvas);

    for (vec2 knuckle : std::span(Knuckles).subspan(1)) {
        canvas.AddLines({knuckle - vec2(FingerRadius, 0), knuckle + vec2(-FingerRadius, 26)});
    }
    canvas.UseColour(0x14305c);
    canvas.Stroke(5);
    return canvas.WithGlow({Rgb(0x40b0ff), 0.6f}, 10);
}

}  // namespace

void AddMarks(Catalogue& catalogue) {
    const auto add = [&](const std::string& name, const std::function<Image()>& draw) {
        catalogue.push_back({"textures/ui/" + name, [=](const std::string& path) { draw().SavePng(path); }});
    };
    add("logo", [] { return Logo("", "", 0); });
    add("logo_ru", [] { return Logo("ВЕКСАРИОН", "Jura Bold", 14); });
    add("logo_ja", [] { return Logo("ヴェクサリオン", "WenQuanYi Micro Hei", 14); });
    add("logo_ko", [] { return Logo("벡사리온", "WenQuanYi Micro Hei", 48); });
    add("logo_zh", [] { return Logo("维克萨里昂", "WenQuanYi Micro Hei", 36); });
    // Arabic letters join, so extra spacing would break the word apart.
    add("logo_ar", [] { return Logo("فيكساريون", "Noto Kufi Arabic", 0); });
    add("studio", StudioMark);
    add("icon", Icon);
    add("hand", Hand);
}
