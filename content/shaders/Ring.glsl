// A planet's ring, lit from both sides, with the shadow of the body at its centre.
#include "include/Common.glsl"

uniform sampler2D _BaseMap;
uniform sampler2D _EmissionMap = black;
uniform vec4 _EmissionColor;
uniform float _BodyRadius;  // in the ring's own units

VARYING vec2 vUv;
VARYING vec3 vFromCentre;  // in body radii
flat VARYING vec4 vTint;

#ifdef VERTEX
void main() {
    vUv = aUv;
    vFromCentre = ToWorld(vec4(aPosition, 0.0)) / (length(ToWorld(vec4(1.0, 0.0, 0.0, 0.0))) * _BodyRadius);
    vTint = aTint;
    gl_Position = ToClip(WorldPosition());
}
#else
void main() {
    float behind = min(dot(vFromCentre, uLightDirection), 0.0);
    float sun = smoothstep(0.85, 1.1, length(vFromCentre - uLightDirection * behind));
    vec4 albedo = texture(_BaseMap, vUv) * vTint;
    vec3 glow = texture(_EmissionMap, vUv).rgb * _EmissionColor.rgb;
    oColor = vec4(albedo.rgb * (uAmbientColor + uLightColor * (0.1 + 0.7 * sun)) + glow, albedo.a);
}
#endif
