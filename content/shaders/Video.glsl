// A film's three planes, turned into colour by ITU-R BT.601.
#include "include/Common.glsl"

uniform sampler2D _Luma;
uniform sampler2D _BlueDifference;
uniform sampler2D _RedDifference;

VARYING vec2 vUv;
flat VARYING vec4 vColor;

#ifdef VERTEX
void main() {
    vUv = aUv;
    vColor = aColor * aTint;
    gl_Position = ToClip(WorldPosition());
}
#else
void main() {
    float luma = (texture(_Luma, vUv).r - 16.0 / 255.0) * 1.1644;
    float blue = texture(_BlueDifference, vUv).r - 128.0 / 255.0;
    float red = texture(_RedDifference, vUv).r - 128.0 / 255.0;
    oColor = vec4(luma + vec3(1.596 * red, -0.3918 * blue - 0.813 * red, 2.0172 * blue), 1.0) * vColor;
}
#endif
