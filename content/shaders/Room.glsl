// The boxes of the simulated room, in the soft light of an evening. Like a camera's picture it lies behind all that
// the game draws, so its depth is squeezed into the far end of the range.
#include "include/Common.glsl"

uniform float _Planks;  // boards across a face; 0 for a plain surface
uniform float _Glow;    // 1 for what shines by itself

VARYING vec3 vLocal;
VARYING vec3 vColor;
flat VARYING vec3 vAcross;

#ifdef VERTEX
void main() {
    vec3 normal = WorldNormal();
    vec3 lamp = vec3(1.0, 0.86, 0.7) * (0.3 + 0.62 * Saturate(dot(normal, vec3(-0.35, 0.85, -0.4))));
    vec3 window = vec3(0.1, 0.14, 0.24) * (0.6 + 0.4 * normal.z);
    vColor = aTint.rgb * mix(lamp + window, vec3(1.0), _Glow);
    vLocal = aPosition;
    vAcross = 1.0 - abs(aNormal);
    vec4 clip = ToClip(WorldPosition());
    gl_Position = vec4(clip.xy, clip.w - 0.03, clip.w);
}
#else
void main() {
    // Every face darkens towards its edges, which is most of what makes a box look like a thing in a room.
    vec3 place = vLocal * vAcross;
    float shade = 1.0 - dot(place, place) * (1.0 - 0.6 * _Glow);

    float across = vLocal.z * _Planks;
    float board = fract(floor(across) * 0.618);
    float seam = Saturate(1.0 - abs(fract(across + 0.5) - 0.5) / max(fwidth(across) * 1.5, 0.02));
    float grain = abs(fract(across * 3.0 + vLocal.x * (board * 4.0 - 2.0)) - 0.5);
    shade *= mix(1.0, (0.86 + 0.2 * board + 0.1 * grain) * (1.0 - 0.4 * seam), step(0.5, _Planks));
    oColor = vec4(vColor * shade, 1.0);
}
#endif
