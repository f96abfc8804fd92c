// Shrinks the picture to a quarter of its width and height, keeping what is bright.
#include "include/FullScreen.glsl"

#ifdef FRAGMENT
uniform sampler2D _Source;
uniform vec2 _Texel;

const float Threshold = 0.6;

vec3 Bright(vec2 offset) {
    vec3 color = texture(_Source, vUv + offset * _Texel).rgb;
    return color * max(max(color.r, max(color.g, color.b)) - Threshold, 0.0);
}

void main() {
    vec3 sum = Bright(vec2(-1.0, -1.0)) + Bright(vec2(1.0, -1.0)) + Bright(vec2(-1.0, 1.0)) + Bright(vec2(1.0, 1.0));
    oColor = vec4(sum * (0.25 / (1.0 - Threshold)), 1.0);
}
#endif
