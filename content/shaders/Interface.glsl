// Rounded boxes, their glows, and glyphs from the distance-field atlas. UIPainter fills in, for each kind of quad:
//
//   kind (aExtra.x)     aShape                                        aExtra.yzw
//   0 shape, 1 textured offset from the corner, radius, thickness     part shown, offset from the centre
//   2 glow              offset from the corner, radius, size          the same
//   3 glyph             place in the atlas, swell, blur (all in the atlas's values)
//
// Without a texture it paints plain colour, which a software renderer does much faster.
#pragma optional _MainTex
#include "include/Common.glsl"

uniform sampler2D _MainTex;

VARYING vec2 vUv;
VARYING vec4 vColor;
VARYING vec4 vShape;
VARYING vec4 vExtra;

#ifdef VERTEX
in vec4 aShape;
in vec4 aExtra;

void main() {
    vUv = aUv;
    vColor = aColor * aTint;
    vShape = aShape;
    vExtra = aExtra;
    gl_Position = ToClip(WorldPosition());
}
#elif !defined(USE_MainTex)
void main() { oColor = vColor; }
#else
const float Turn = 6.2831853;

float GlyphCoverage(float value, float pixel) {
    // The ramp has to end within the field, or the glyph's quad would show.
    float ramp = min(max(pixel, vShape.w), 1.0 - 2.0 * vShape.z);
    float coverage = Saturate((value - 0.5 + vShape.z) / ramp + 0.5);
    return vShape.w > 0.0 ? coverage * coverage : coverage;
}

float ShapeCoverage(bool isGlow, float pixel) {
    vec2 q = vShape.xy + vShape.z;
    float outside = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vShape.z;
    float coverage = Saturate(0.5 - outside / pixel);
    if (isGlow) {
        float falloff = Saturate(1.0 - outside / vShape.w);
        return (1.0 - coverage) * falloff * falloff * falloff;
    }
    return vShape.w > 0.0 ? coverage - Saturate(0.5 - (outside + vShape.w) / pixel) : coverage;
}

float SweepCoverage(float pixel) {
    float fromMiddle = abs(fract(atan(vExtra.z, vExtra.w) / Turn - vExtra.y * 0.5 + 0.5) - 0.5);
    return Saturate((vExtra.y * 0.5 - fromMiddle) * Turn * length(vExtra.zw) / pixel + 0.5);
}

void main() {
    int kind = int(vExtra.x + 0.5);
    vec2 alongX = dFdx(vShape.xy);
    vec2 alongY = dFdy(vShape.xy);
    float pixel = max(sqrt((dot(alongX, alongX) + dot(alongY, alongY)) * 0.5), 1e-6);
    vec4 texel = texture(_MainTex, vUv);

    oColor = kind == 1 ? vColor * texel : vColor;
    oColor.a *= kind == 3 ? GlyphCoverage(texel.r, pixel) : ShapeCoverage(kind == 2, pixel);
    if (vExtra.y < 0.9999) oColor.a *= SweepCoverage(pixel);
}
#endif
