// A round glow with a white-hot core. A glowing line draws its middle out into a beam.
#include "include/Common.glsl"

uniform float _Core = 0.2;  // the core's share of the radius

VARYING vec2 vOffset;
VARYING vec4 vColor;

#ifdef VERTEX
void main() {
    vOffset = aUv * 2.0 - 1.0;
    vColor = aColor * aTint;
    gl_Position = ToClip(WorldPosition());
}
#else
void main() {
    float radius = length(vOffset);
    float halo = max(1.0 - radius, 0.0);
    float core = 1.0 - smoothstep(0.0, _Core, radius);
    oColor = vec4(mix(vColor.rgb, vec3(1.0), core * 0.7), vColor.a * min(halo * halo * halo * 1.2 + core * 0.4, 1.0));
}
#endif
