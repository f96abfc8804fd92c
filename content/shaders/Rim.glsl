// Light that gathers where a surface turns away from the camera: selections, shields and shock fronts.
#include "include/Common.glsl"

uniform float _Alpha = 1.0;
uniform float _RimPower;

VARYING vec3 vNormal;
VARYING vec3 vToCamera;
flat VARYING vec4 vTint;

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition();
    vNormal = WorldNormal();
    vToCamera = DirectionToCamera(world);
    vTint = vec4(aTint.rgb, aTint.a * _Alpha);
    gl_Position = ToClip(world);
}
#else
void main() {
    float facing = Saturate(abs(dot(normalize(vNormal), vToCamera)));
    oColor = vec4(vTint.rgb, vTint.a * Saturate(2.0 * pow(1.0 - facing, _RimPower)) * Saturate(facing * 6.0));
}
#endif
