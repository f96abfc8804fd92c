// Nine texels of a bell curve along one axis, in five samples.
#include "include/FullScreen.glsl"

#ifdef FRAGMENT
uniform sampler2D _Source;
uniform vec2 _Texel;  // one step along the axis

vec4 Pair(float offset) { return texture(_Source, vUv + _Texel * offset) + texture(_Source, vUv - _Texel * offset); }

void main() { oColor = texture(_Source, vUv) * 0.19 + Pair(1.43) * 0.285 + Pair(3.36) * 0.12; }
#endif
