// The waves that sweep over a hologram, from global values.
const int MaxWaves = 10;
uniform int _ShockwavesCount;
uniform vec4 _Shockwaves[MaxWaves];  // origin and strength
uniform float _ShockwaveRadius[MaxWaves];
uniform float _WaveWidth;

// How strongly the waves light a point, 0..1: brightest at the front, fading behind it.
float ScanWave(vec3 world) {
    float light = 0.0;
    for (int i = 0; i < _ShockwavesCount; ++i) {
        float behind = (_ShockwaveRadius[i] - distance(world, _Shockwaves[i].xyz)) / max(_WaveWidth, 0.001);
        light += Saturate(behind * 8.0) * Saturate(1.0 - behind) * _Shockwaves[i].w;
    }
    return Saturate(light);
}
