// Ships, stations and rocks, lit at their vertices. The vertex colour is the paint, which the main colour tints;
// its alpha is how much it glows.
#pragma optional _GivesWay
#pragma optional _FlatFaces
#include "include/Common.glsl"

uniform vec4 _EmissionColor = vec4(1.0, 1.0, 1.0, 1.0);  // multiplies the glowing parts
uniform float _SelfLight;     // share of the main colour that shows all over, so that a far ship keeps its colour
// For scenery: it is drawn behind all else, and shrinks within this many of its own radii from the camera.
uniform float _GivesWay;
uniform float _Specular;
uniform vec4 _RimColor;
uniform float _Alpha = 1.0;

#ifdef USE_FlatFaces
flat VARYING vec4 vColor;  // as lit at the last corner of each triangle
#else
VARYING vec4 vColor;
#endif

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition();
#ifdef USE_GivesWay
    vec3 centre = ToWorld(vec4(0.0, 0.0, 0.0, 1.0));
    float reach = _GivesWay * max(length(ToWorld(vec4(1.0, 0.0, 0.0, 0.0))), 0.00001);
    world = mix(centre, world, smoothstep(0.3, 1.0, distance(centre, uCameraPosition) / reach));
#endif
    vec3 normal = WorldNormal();
    vec3 toCamera = DirectionToCamera(world);
    vec3 paint = aColor.rgb * aTint.rgb;

    float sun = Saturate(dot(normal, uLightDirection) * 0.8 + 0.2);
    float facing = Saturate(dot(normal, toCamera));
    float glint = Square(Square(Square(Square(Saturate(dot(normal, normalize(uLightDirection + toCamera)))))));
    vec3 lit = paint * (uAmbientColor + uLightColor * (0.68 * sun) + 0.12 * facing) + uLightColor * (glint * _Specular);
    lit += _RimColor.rgb * (_RimColor.a * Square(1.0 - facing));
    lit = mix(lit, aTint.rgb, _SelfLight);

    vColor = vec4(mix(lit, paint * _EmissionColor.rgb, aColor.a), aTint.a * _Alpha);
    gl_Position = ToClip(world);
#ifdef USE_GivesWay
    gl_Position.z = mix(gl_Position.w, gl_Position.z, 0.05);
#endif
}
#else
void main() { oColor = vColor; }
#endif
