// Two cube maps, cross-faded, on the built-in cube. It stays centred on the camera and turns with its object.
#pragma optional _CubemapBlend
#include "include/Common.glsl"

uniform sampler2DArray _Cubemap1;
uniform sampler2DArray _Cubemap2;
uniform float _CubemapBlend;  // 0 shows the first map, 1 the second
uniform float _SkyboxAlpha1 = 1.0;
uniform float _SkyboxAlpha2 = 1.0;

VARYING vec2 vUv;
flat VARYING float vFace;
flat VARYING vec4 vTint;

#ifdef VERTEX
void main() {
    vUv = aUv;
    vFace = float(gl_VertexID / 4);
    vTint = vec4(aTint.rgb, _SkyboxAlpha1 * _SkyboxAlpha2);
    vec4 clip = uViewProjection * vec4(normalize(ToWorld(vec4(aPosition, 0.0))), 0.0);
    gl_Position = vec4(clip.xy, 0.0, clip.w);
}
#else
void main() {
    vec3 sky = texture(_Cubemap1, vec3(vUv, vFace)).rgb;
#ifdef USE_CubemapBlend
    sky = mix(sky, texture(_Cubemap2, vec3(vUv, vFace)).rgb, _CubemapBlend);
#endif
    oColor = vec4(sky, 1.0) * vTint;
}
#endif
