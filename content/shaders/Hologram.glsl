// A projected image: a bright rim, a wire frame, rising scan lines, the scanner's wave, and on request a glitch.
#pragma optional _MainTex
#pragma optional _FlatFaces
#include "include/Common.glsl"
#include "include/Noise.glsl"
#include "include/ScanWave.glsl"

uniform sampler2D _MainTex;  // its brightness patterns the surface
uniform float _Alpha = 1.0;
uniform float Vector1_4B0E5492 = 1.0;  // a second opacity, by which fleets fade
uniform float _Fill;         // brightness of the surface that faces the camera
uniform float _LineDensity;  // scan lines to one of the model's own units
uniform float _Wire;         // brightness of a sphere's meridians and parallels
uniform float _GlitchEnabled;
uniform float _GlitchRandomModifier;  // sets neighbours out of step

VARYING vec2 vUv;
#ifdef USE_FlatFaces
flat VARYING vec3 vNormal;  // that of the last corner of each triangle, its face's own
#else
VARYING vec3 vNormal;
#endif
VARYING vec3 vToCamera;
VARYING vec2 vHeightAndWave;
flat VARYING vec4 vTint;

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition();
    float scale = max(length(ToWorld(vec4(0.0, 1.0, 0.0, 0.0))), 0.00001);
    // Measured up the screen, so that the scan lines lie level from wherever they are seen.
    vec3 right = normalize(vec3(uViewProjection[0].x, uViewProjection[1].x, uViewProjection[2].x));
    vec3 up = normalize(vec3(uViewProjection[0].y, uViewProjection[1].y, uViewProjection[2].y));
    float height = dot(ToWorld(vec4(aPosition, 0.0)), up) / scale;

    // In short bursts, slices of the image jump sideways.
    float tick = mod(floor(uTime.y * 14.0), 512.0) + _GlitchRandomModifier * 37.0;
    float burst = _GlitchEnabled * step(0.86, Hash(floor(tick / 4.0)));
    float slice = Hash(floor(height * 7.0) + tick) - 0.5;
    vToCamera = DirectionToCamera(world);
    world += right * (burst * slice * step(0.3, abs(slice)) * scale * 0.09);

    vUv = aUv + vec2(fract(uTime.y * 0.015), 0.0);  // the globe turns
    vNormal = WorldNormal();
    vHeightAndWave = vec2(height, ScanWave(world));
    vTint = vec4(aTint.rgb, aTint.a * _Alpha * Vector1_4B0E5492 * (1.0 - 0.35 * burst * Hash(tick)));
    gl_Position = ToClip(world);
}
#else
float WireFrame() {
    vec2 cell = vUv * vec2(12.0, 6.0);
    vec2 pixel = max(fwidth(cell), 0.0001);
    vec2 lines = clamp(1.2 - abs(fract(cell + 0.5) - 0.5) / pixel, 0.0, 1.0);
    // Where the wires crowd, at the poles and on a distant planet, they fade rather than fill the surface.
    lines *= clamp(1.15 - pixel * 3.0, 0.0, 1.0);
    return max(lines.x, lines.y);
}

void main() {
    float height = vHeightAndWave.x;
    float phase = height * _LineDensity - uTime.y * 1.5;
    // Lines finer than the pixels would shimmer, so they fade to their mean.
    float lines = mix(abs(fract(phase) * 2.0 - 1.0), 0.5, Saturate(fwidth(phase) * 3.0 - 0.75));
    float sweep = Square(Square(Square(fract(height * 0.25 - uTime.y * 0.3))));
    float rim = Square(1.0 - abs(dot(normalize(vNormal), vToCamera)));

    float fill = _Fill;
#ifdef USE_MainTex
    fill *= 0.1 + 2.6 * dot(texture(_MainTex, vUv).rgb, vec3(0.33));
#endif
    float glow = (fill + 0.2 * sweep) * (0.45 + 1.5 * lines * lines) + _Wire * WireFrame() + rim * 1.35 +
                 0.45 * vHeightAndWave.y;
    oColor = vec4(vTint.rgb + 0.45 * Saturate(glow - 0.7), Saturate(glow) * vTint.a);
}
#endif
