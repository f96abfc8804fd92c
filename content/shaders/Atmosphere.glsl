// The glow of a planet's air, on a sphere somewhat larger than the body. It peaks at the body's edge.
#include "include/Common.glsl"

uniform float _BodyRatio;  // the body's radius over this shell's
uniform float _Intensity;

VARYING vec3 vFromCamera;
VARYING vec4 vColor;
flat VARYING vec3 vCentre;

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition();
    vec3 centre = ToWorld(vec4(0.0, 0.0, 0.0, 1.0));
    float radius = distance(world, centre);
    vFromCamera = world - uCameraPosition;
    vCentre = (centre - uCameraPosition) / radius;
    float day = smoothstep(-0.6, 0.6, dot(WorldNormal(), uLightDirection));
    vColor = vec4(aTint.rgb, aTint.a * _Intensity * (0.25 + 0.75 * day));
    gl_Position = ToClip(world);
}
#else
void main() {
    // How near the line of sight passes the centre, in shell radii.
    float miss = length(cross(vCentre, normalize(vFromCamera)));
    float outside = Saturate((1.0 - miss) / (1.0 - _BodyRatio));
    float inside = Square(Square(Square(Saturate(miss / _BodyRatio))));
    oColor = vec4(vColor.rgb, vColor.a * outside * outside * outside * inside * inside);
}
#endif
