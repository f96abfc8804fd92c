// An untextured trail or line, whose two edges fade out.
#include "include/Common.glsl"

uniform float _Softness = 0.0;  // the share of each half that fades; at least a pixel does

VARYING float vAcross;
VARYING vec4 vColor;

#ifdef VERTEX
void main() {
    vAcross = aUv.y * 2.0 - 1.0;
    vColor = aColor * aTint;
    gl_Position = ToClip(WorldPosition());
}
#else
void main() {
    float edge = max(_Softness, min(fwidth(vAcross), 1.0));
    oColor = vec4(vColor.rgb, vColor.a * clamp((1.0 - abs(vAcross)) / edge, 0.0, 1.0));
}
#endif
