// What the engine gives every shader that draws in the world. A shader file holds both stages, told apart by the
// macros VERTEX and FRAGMENT; VARYING declares a value that passes from the first to the second.

uniform mat4 uViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uLightDirection;  // towards the light
uniform vec3 uLightColor;
uniform vec3 uAmbientColor;
uniform vec2 uTime;  // seconds: x scaled, y unscaled

#ifdef VERTEX
in vec3 aPosition;
in vec3 aNormal;
in vec2 aUv;
in vec4 aColor;

// For each instance: the rows of its pose, and its main colour ("_BaseColor", or else "_Color").
in vec4 aPose0;
in vec4 aPose1;
in vec4 aPose2;
in vec4 aTint;

vec3 ToWorld(vec4 local) { return vec3(dot(aPose0, local), dot(aPose1, local), dot(aPose2, local)); }
vec3 WorldPosition() { return ToWorld(vec4(aPosition, 1.0)); }
vec3 WorldNormal() { return normalize(ToWorld(vec4(aNormal, 0.0))); }
vec3 DirectionToCamera(vec3 world) { return normalize(uCameraPosition - world); }
vec4 ToClip(vec3 world) { return uViewProjection * vec4(world, 1.0); }
#else
out vec4 oColor;
#endif

float Saturate(float x) { return clamp(x, 0.0, 1.0); }
float Square(float x) { return x * x; }
