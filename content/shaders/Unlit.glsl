// Texture x vertex colour x main colour, for sprites, particles, trails, lines and glows.
#pragma optional _MainTex
#include "include/Common.glsl"

uniform sampler2D _MainTex;
uniform vec4 _MainTexTiling = vec4(1.0, 1.0, 0.0, 0.0);  // xy scale, zw offset
uniform float _Alpha = 1.0;

VARYING vec2 vUv;
VARYING vec4 vColor;

#ifdef VERTEX
void main() {
    vUv = aUv * _MainTexTiling.xy + _MainTexTiling.zw;
    vColor = aColor * aTint;
    vColor.a *= _Alpha;
    gl_Position = ToClip(WorldPosition());
}
#else
void main() {
    oColor = vColor;
#ifdef USE_MainTex
    oColor *= texture(_MainTex, vUv);
#endif
}
#endif
