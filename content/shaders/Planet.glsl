// A planet's body: day side, glinting seas, drifting clouds, lights on the night side and air at the rim.
#pragma optional _EmissionMap
#pragma optional _SpecularMap
#pragma optional _CloudMap
#pragma optional _Cracks
#pragma optional _Dissolve
#include "include/Common.glsl"
#include "include/Noise.glsl"

uniform sampler2D _BaseMap;
uniform sampler2D _EmissionMap;
uniform sampler2D _SpecularMap;
uniform sampler2D _CloudMap;
uniform vec4 _EmissionColor;
uniform float _DayEmission;  // share of the emission that shows by day: 0 for cities, 1 for lava
uniform float _Specular;
uniform vec4 _CloudColor;
uniform float _CloudSpeed;  // turns a second
uniform vec4 _RimColor;
uniform sampler2D _CrackMap = black;
uniform float _Cracks = 0.0;  // 0 whole, 1 about to burst
uniform float _Dissolve;  // 0 whole, 1 gone
uniform vec4 _DissolveColor;

VARYING vec2 vUv;
VARYING vec3 vNormal;
VARYING vec3 vToCamera;
VARYING vec3 vLocal;
flat VARYING vec3 vTint;

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition();
    vUv = aUv;
    vNormal = WorldNormal();
    vToCamera = DirectionToCamera(world);
    vLocal = aNormal;
    vTint = aTint.rgb;
    gl_Position = ToClip(world);
}
#else
void main() {
    vec3 normal = normalize(vNormal);
    float sun = dot(normal, uLightDirection);
    float day = smoothstep(-0.18, 0.42, sun);
    float dusk = day * (1.0 - day);
    vec3 light = uAmbientColor + uLightColor * day * (0.42 + 0.6 * Saturate(sun) + dusk * vec3(0.5, 0.05, -0.25));

    vec3 albedo = texture(_BaseMap, vUv).rgb;
    float clear = 1.0;
#ifdef USE_CloudMap
    vec4 cloud = texture(_CloudMap, vUv + vec2(fract(uTime.x * _CloudSpeed), 0.0));
    clear -= cloud.r * cloud.a * _CloudColor.a;
    albedo = mix(_CloudColor.rgb, albedo, clear);
#endif
    vec3 color = albedo * vTint * light;

    float glint = Square(Square(Square(Square(Square(Saturate(dot(normal, normalize(uLightDirection + vToCamera))))))));
#ifdef USE_SpecularMap
    glint *= texture(_SpecularMap, vUv).r;
#endif
    color += uLightColor * (glint * _Specular * clear * day);

#ifdef USE_EmissionMap
    color += texture(_EmissionMap, vUv).rgb * _EmissionColor.rgb * (mix(1.0, _DayEmission, day) * (0.3 + 0.7 * clear));
#endif

#ifdef USE_Cracks
    // The fire spreads over the crust, and throbs the harder the nearer the end is.
    float reached = Saturate((_Cracks * 1.7 - Blotches(vLocal)) * 4.0);
    color += texture(_CrackMap, vUv).rgb * reached * (1.4 + _Cracks * (1.2 + sin(uTime.x * 7.0)));
#endif

    float rim = 1.0 - Saturate(dot(normal, vToCamera));
    color = mix(color, _RimColor.rgb * vTint * (0.3 + 0.8 * day), rim * rim * rim * _RimColor.a);

#ifdef USE_Dissolve
    float left = Blotches(vLocal) - (_Dissolve * 1.1 - 0.1);
    if (left < 0.0) discard;
    color = mix(_DissolveColor.rgb, color, Saturate(left * 10.0));
#endif
    oColor = vec4(color, 1.0);
}
#endif
