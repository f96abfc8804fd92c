// A shell of energy that knits itself together behind a burning edge as _cutoff goes from 0 to 1.
#include "include/Common.glsl"
#include "include/Noise.glsl"

uniform float _cutoff;
uniform vec4 _EdgeColor1;
uniform float _EdgeWidth;

VARYING vec3 vLocal;
VARYING float vRim;
flat VARYING vec4 vTint;

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition();
    vLocal = aNormal;
    vRim = 1.0 - abs(dot(WorldNormal(), DirectionToCamera(world)));
    vTint = aTint;
    gl_Position = ToClip(world);
}
#else
void main() {
    float field = Blotches(vLocal) * 0.6 + (vLocal.y + 1.0) * 0.2;
    float depth = (_cutoff * (1.0 + _EdgeWidth) - field) / _EdgeWidth;
    float edge = Square(Saturate(1.0 - depth));
    float veins = Square(Square(abs(fract(field * 7.0 - uTime.y * 0.4) * 2.0 - 1.0)));
    vec3 color = vTint.rgb + _EdgeColor1.rgb * (edge * 1.5 + vRim * vRim * 0.9 + veins * 0.22) + edge * edge * 0.5;
    oColor = vec4(color, Saturate(depth * 10.0) * mix(vTint.a, _EdgeColor1.a, edge));
}
#endif
