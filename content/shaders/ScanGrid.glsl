// The plotting table under a hologram: a polar grid around the disc's centre, lit by the scanner's wave.
#include "include/Common.glsl"
#include "include/ScanWave.glsl"

uniform float _Rings = 10.0;
uniform float _Rest = 0.1;  // the grid's brightness away from the wave

VARYING vec2 vPlace;
VARYING vec3 vWorld;
flat VARYING vec4 vTint;
flat VARYING vec4 vWave;  // the scanner sends one wave
flat VARYING vec2 vWaveReach;

#ifdef VERTEX
void main() {
    vPlace = aPosition.xz;
    vWorld = WorldPosition();
    vTint = aTint;
    vWave = FirstWave();
    vWaveReach = FirstWaveReach();
    gl_Position = ToClip(vWorld);
}
#else
// A line one pixel wide wherever `offset` is 0.
float Hairline(float offset, float pixel) { return Saturate(1.0 - abs(offset) / max(pixel, 0.00001)); }

void main() {
    float radius = length(vPlace);
    float ring = radius * _Rings;
    vec2 pixel = fwidth(vPlace);
    float grid = max(Hairline(fract(ring + 0.5) - 0.5, fwidth(ring) * 1.2),
                     0.7 * max(Hairline(vPlace.x, pixel.x * 1.2), Hairline(vPlace.y, pixel.y * 1.2)));
    float wave = Square(Saturate(WaveLight(vWave, vWaveReach.x, vWaveReach.y, vWorld)));
    float glow = grid * (_Rest + 0.7 * wave) + 0.22 * wave;
    oColor = vec4(vTint.rgb, vTint.a * glow * Saturate(1.6 - 1.6 * radius));
}
#endif
