// The waves that sweep over a hologram, from global values.
const int MaxWaves = 10;
uniform int _ShockwavesCount;
uniform vec4 _Shockwaves[MaxWaves];  // origin and strength
uniform float _ShockwaveRadius[MaxWaves];
uniform float _WaveWidth;

// A wave's light at a point, 0..1: brightest at its front, fading behind it. `perWidth` is 1 / `_WaveWidth`.
float WaveLight(vec4 wave, float radius, float perWidth, vec3 world) {
    float behind = (radius - distance(world, wave.xyz)) * perWidth;
    return Saturate(behind * 8.0) * Saturate(1.0 - behind) * wave.w;
}

float PerWaveWidth() { return 1.0 / max(_WaveWidth, 0.001); }

// How strongly the waves light a point, 0..1.
float ScanWave(vec3 world) {
    float light = 0.0;
    for (int i = 0; i < _ShockwavesCount; ++i) {
        light += WaveLight(_Shockwaves[i], _ShockwaveRadius[i], PerWaveWidth(), world);
    }
    return Saturate(light);
}

#ifdef VERTEX
// The first wave, for a shader that lights each pixel by it: its origin and strength (0 without a wave), and its radius
// and 1 / width. A loop over the waves, or a division, costs a software renderer as much per pixel as all else.
vec4 FirstWave() { return _ShockwavesCount > 0 ? _Shockwaves[0] : vec4(0.0); }
vec2 FirstWaveReach() { return vec2(_ShockwaveRadius[0], PerWaveWidth()); }
#endif
