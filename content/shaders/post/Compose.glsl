// Brings the world to the screen, with its edges smoothed and its bloom added.
#pragma optional _SmoothEdges
#pragma optional _BloomIntensity
#include "include/FullScreen.glsl"

#ifdef FRAGMENT
uniform sampler2D _Source;
uniform sampler2D _Bloom;
uniform vec2 _Texel;
uniform float _BloomIntensity;

#ifdef USE_SmoothEdges
const float FaintEdge = 0.03;  // differences in brightness
const float ClearEdge = 0.12;
const float Reach = 0.7;  // texels

// Blurs along an edge but never across it. Pixels are shaded in blocks of four: each samples its outer corner, so
// the differences within the block give the slope of the sixteen pixels around it, for one sample each.
vec3 World() {
    vec2 outwards = fract(gl_FragCoord.xy * 0.5) * 2.0 - 1.0;
    float brightness = dot(texture(_Source, vUv + outwards * _Texel).rgb, vec3(0.3, 0.5, 0.2));
    vec2 along = vec2(-dFdy(brightness), dFdx(brightness));
    float slope = max(max(abs(along.x), abs(along.y)), 0.0001);
    along *= _Texel * (Reach * smoothstep(FaintEdge, ClearEdge, slope) / slope);
    return (texture(_Source, vUv + along).rgb + texture(_Source, vUv - along).rgb) * 0.5;
}
#else
vec3 World() { return texture(_Source, vUv).rgb; }
#endif

void main() {
    vec3 color = World();
#ifdef USE_BloomIntensity
    color += texture(_Bloom, vUv).rgb * _BloomIntensity * (1.0 - color) * (1.0 - 0.5 * color);
#endif
    oColor = vec4(color, 1.0);
}
#endif
