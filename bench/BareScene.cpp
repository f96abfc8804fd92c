/*
 * Draws a fixed scene with OpenGL ES 3 into textures, through a context that needs no window.
 * `Create` sets up EGL and hands a `Device` to the constructor, which builds the programs, targets
 * and meshes and then bakes the sky and the planets' maps. `Frame` runs `Device::Draw`, which
 * fills `scene`, filters its bright parts through `bloom` and `blurred`, and adds both up in
 * `picture`. The GL calls need the scene's own context to be current, which a `ContextSwitch` sees
 * to, and many steps rely on bindings and state that the step before has left. GL objects are held
 * as plain names and go when the context is destroyed.
 */
#include "BareScene.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat4x4.hpp>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace {

constexpr int Planets = 12;
constexpr int Particles = 500;
constexpr int SkySize = 1024;
// Twice as wide as high, since the width spans a full turn around the planet and the height the
// half turn from pole to pole.
constexpr glm::ivec2 PlanetMapSize{512, 256};
// Halving 512x256 eight times ends at 2x1. A width of 512 allows ten levels at most, so a smaller
// map may need fewer here.
constexpr int PlanetMapLevels = 9;

// Value noise in five octaves, for the pictures baked at the start.
constexpr const char* Noise = R"(
float hash(vec3 p) {
    p = fract(p * 0.3183 + 0.1) * 17.0;
    return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}
float noise(vec3 x) {
    vec3 i = floor(x);
    vec3 f = fract(x);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(mix(hash(i), hash(i + vec3(1, 0, 0)), f.x), mix(hash(i + vec3(0, 1, 0)), hash(i + vec3(1, 1, 0)), f.x), f.y),
               mix(mix(hash(i + vec3(0, 0, 1)), hash(i + vec3(1, 0, 1)), f.x), mix(hash(i + vec3(0, 1, 1)), hash(i + vec3(1, 1, 1)), f.x), f.y),
               f.z);
}
float layered(vec3 p) {
    float sum = 0.0;
    float weight = 0.5;
    for (int octave = 0; octave < 5; ++octave) {
        sum += weight * noise(p);
        p *= 2.03;
        weight *= 0.5;
    }
    return sum;
}
vec3 nebula(vec3 direction) {
    float a = layered(direction * 3.0);
    float b = layered(direction * 5.0 + 7.0);
    return vec3(0.5, 0.1, 0.5) * a * a * a * 2.0 + vec3(0.05, 0.25, 0.5) * b * b;
}
vec3 ground(vec3 normal) {
    float height = layered(normal * 4.0 + 3.0);
    return mix(vec3(0.1, 0.3, 0.8), vec3(0.4, 0.7, 0.3), smoothstep(0.45, 0.5, height)) * (0.5 + height);
}
)";

// A triangle over the whole target, with `uv` from 0 to 1 across it.
constexpr const char* WholeTarget = R"(
out vec2 uv;
void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 1, 1);
}
)";

// Declarations without a `main`, which each user appends. The locations must match the attributes
// that MakeEllipsoid sets up: 0 to 2 advance with the vertex, 3 with the instance.
constexpr const char* Instanced = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 texcoord;
layout(location = 3) in vec4 instance;
uniform mat4 viewProjection;
out vec3 surfaceNormal;
out vec2 uv;
)";

// Sun, specular highlight and a blue rim.
constexpr const char* Lit = R"(
in vec3 surfaceNormal;
in vec2 uv;
vec4 lit(vec3 albedo) {
    vec3 n = normalize(surfaceNormal);
    float diffuse = max(dot(n, vec3(0.6, 0.5, 0.6)), 0.0);
    float highlight = pow(max(dot(n, vec3(0.33, 0.3, 0.895)), 0.0), 32.0) * 0.4;
    return vec4(albedo * (0.15 + diffuse) + highlight + pow(1.0 - abs(n.z), 3.0) * vec3(0.1, 0.2, 0.5), 1);
}
)";

struct Program {
    GLuint id = 0;
    // Looks the name up on each call. A name that the linked program doesn't use gives -1, which
    // glUniform calls ignore without an error.
    GLint Uniform(const char* name) const { return glGetUniformLocation(id, name); }
};

// Throws with the driver's log where a shader or a program has not reached STATUS.
void Require(GLuint object, GLenum status, decltype(glGetShaderiv) get, decltype(glGetShaderInfoLog) log,
             const char* failure) {
    GLint done = 0;
    get(object, status, &done);
    if (done) return;
    // Zeroed, so that it ends as a string even if the driver writes no log. A longer log is cut to
    // fit.
    std::array<char, 2000> message{};
    log(object, message.size(), nullptr, message.data());
    throw std::runtime_error(std::string(failure) + message.data());
}

// Callers pass bare shader bodies. The version and the precision are put in front of both, and
// each fragment shader also gets the output `color` and the noise functions, so a body must not
// declare these again.
Program Compile(const std::string& vertex, const std::string& fragment) {
    const GLuint program = glCreateProgram();
    const std::array<std::pair<GLenum, std::string>, 2> stages{{
        {GL_VERTEX_SHADER, vertex},
        {GL_FRAGMENT_SHADER, "out vec4 color;\n" + std::string(Noise) + fragment},
    }};
    for (const auto& [kind, body] : stages) {
        // The version directive has to come before everything else in the source, even before the
        // line break with which the raw strings start.
        const std::string text = "#version 300 es\nprecision highp float;\n" + body;
        // Points into `text`, which must live until glShaderSource has copied it.
        const char* source = text.c_str();
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        Require(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog,
                "the bare scene's shader does not compile: ");
        glAttachShader(program, shader);
        // Only marks the shader for deletion: while it is attached, the program keeps it alive for
        // the linking below.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    Require(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, "the bare scene's shaders do not link: ");
    return {program};
}

// A picture that can be drawn into and then sampled. Copies share the same GL objects, as nothing
// here owns or deletes them.
struct Target {
    GLuint framebuffer = 0;
    GLuint texture = 0;
    glm::ivec2 size;

    void Bind() const {
        // The viewport belongs to the context and not to the framebuffer, so both are set
        // together. Otherwise a pass into a quarter-size target would keep the full-size viewport.
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(0, 0, size.x, size.y);
    }
};

// Leaves the new texture and framebuffer bound; Bake builds on the texture's binding. With more
// than one level, the levels below the first stay undefined until the caller generates them.
Target MakeTarget(glm::ivec2 size, bool withDepth, int levels = 1) {
    Target target{0, 0, size};
    glGenTextures(1, &target.texture);
    glBindTexture(GL_TEXTURE_2D, target.texture);
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    // The blur samples beyond the edges. Clamping repeats the border there, where wrapping would
    // bring in light from the opposite side.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.texture, 0);
    if (withDepth) {
        // The name isn't kept, because nothing samples the depth: it serves the framebuffer it is
        // attached to and nothing else.
        GLuint depth = 0;
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    }
    return target;
}

// A mesh drawn once for each of its instances, which give a position and a size or a turn.
struct Swarm {
    GLuint vertexArray = 0;
    GLuint instances = 0;
    GLsizei indexCount = 0;

    // Replaces the whole buffer. The vertex array refers to the buffer by name, so its instance
    // attribute stays valid when the storage changes size, and draws issued earlier still use the
    // former contents.
    void Upload(const std::vector<glm::vec4>& each) const {
        glBindVertexArray(vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, instances);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(each.size() * sizeof(glm::vec4)), each.data(),
                     GL_STREAM_DRAW);
    }
    // `count` must not exceed the number of instances last uploaded.
    void Draw(int count) const {
        glBindVertexArray(vertexArray);
        glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_SHORT, nullptr, count);
    }
};

// An ellipsoid of `slices` by `stacks` quads, its vertices shared.
Swarm MakeEllipsoid(int slices, int stacks, glm::vec3 radii) {
    // Eight floats a vertex: position, normal and texture coordinates. The normal is the unit
    // sphere's, so its length is 1 whatever the radii.
    std::vector<float> vertices;
    for (int stack = 0; stack <= stacks; ++stack) {
        // Runs to `slices` inclusive: the last column lies on the first but has a texture
        // coordinate of 1 instead of 0. Sharing one column would squeeze the whole map backwards
        // into the last quad.
        for (int slice = 0; slice <= slices; ++slice) {
            const float around = 2 * glm::pi<float>() * static_cast<float>(slice) / static_cast<float>(slices);
            const float down = glm::pi<float>() * static_cast<float>(stack) / static_cast<float>(stacks);
            const glm::vec3 normal(std::sin(down) * std::cos(around), std::cos(down),
                                   std::sin(down) * std::sin(around));
            const glm::vec3 position = normal * radii;
            vertices.insert(vertices.end(), {position.x, position.y, position.z, normal.x, normal.y, normal.z,
                                             static_cast<float>(slice) / static_cast<float>(slices),
                                             static_cast<float>(stack) / static_cast<float>(stacks)});
        }
    }
    std::vector<GLushort> indices;
    const int row = slices + 1;
    for (int stack = 0; stack < stacks; ++stack) {
        for (int slice = 0; slice < slices; ++slice) {
            // For 48 slices a row has 49 vertices, so stack 2 and slice 3 give corner 101, right
            // 102, below 150 and belowRight 151. Indices have 16 bits, so (slices + 1) * (stacks +
            // 1) must not exceed 65536; the sphere's 1225 fit easily.
            const auto corner = static_cast<GLushort>(stack * row + slice);
            const auto right = static_cast<GLushort>(corner + 1);
            const auto below = static_cast<GLushort>(corner + row);
            const auto belowRight = static_cast<GLushort>(below + 1);
            // The poles' quads are triangles.
            if (stack > 0) indices.insert(indices.end(), {corner, right, below});
            // In the last stack `below` and `belowRight` meet at the pole, as `corner` and `right`
            // do in the first. Both triangles run counterclockwise seen from outside, which the
            // culling in Draw needs.
            if (stack < stacks - 1) indices.insert(indices.end(), {right, belowRight, below});
        }
    }

    Swarm swarm;
    swarm.indexCount = static_cast<GLsizei>(indices.size());
    std::array<GLuint, 3> buffers{};
    glGenVertexArrays(1, &swarm.vertexArray);
    glBindVertexArray(swarm.vertexArray);
    glGenBuffers(buffers.size(), buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STATIC_DRAW);
    // 32 bytes a vertex, with the three attributes at offsets 0, 12 and 24.
    constexpr GLsizei Stride = 8 * sizeof(float);
    const std::array<int, 3> widths{3, 3, 2};
    std::size_t offset = 0;
    for (GLuint attribute = 0; attribute < widths.size(); ++attribute) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, widths[attribute], GL_FLOAT, GL_FALSE, Stride,
                              reinterpret_cast<const void*>(offset));
        offset += widths[attribute] * sizeof(float);
    }
    // The vertex array records this binding, so it must be bound here. For GL_ARRAY_BUFFER it is
    // glVertexAttribPointer that records the buffer, attribute by attribute.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
    swarm.instances = buffers[2];
    glBindBuffer(GL_ARRAY_BUFFER, swarm.instances);
    glEnableVertexAttribArray(3);
    // Records the buffer, which has no storage yet: Upload must come before the first draw.
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, sizeof(glm::vec4), nullptr);
    // Steps on once for each instance. Without it, each vertex would read the next place.
    glVertexAttribDivisor(3, 1);
    return swarm;
}

// Makes its own context current for as long as it lives, and the one before current again.
class ContextSwitch {
public:
    // The initialisers note the former context before the body replaces it.
    ContextSwitch(EGLDisplay display, EGLContext context)
        : formerDisplay(eglGetCurrentDisplay()), formerContext(eglGetCurrentContext()) {
        eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context);
    }
    ~ContextSwitch() {
        // With no former context the scene's own stays current, and ~BareScene has to release it.
        // A former one comes back without surfaces.
        if (formerContext != EGL_NO_CONTEXT)
            eglMakeCurrent(formerDisplay, EGL_NO_SURFACE, EGL_NO_SURFACE, formerContext);
    }
    ContextSwitch(const ContextSwitch&) = delete;
    ContextSwitch& operator=(const ContextSwitch&) = delete;

private:
    EGLDisplay formerDisplay;
    EGLContext formerContext;
};

// The corners come from gl_VertexID, so no vertex data is needed: vertices 0, 1 and 2 land at (-1,
// -1), (3, -1) and (-1, 3), which covers the target. They run counterclockwise and so pass the
// culling that Draw leaves on. The caller chooses the program and the target first.
void DrawWholeTarget() {
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace

// Holds the EGL handles and all that is drawn with them. Build must run before Bake, and both
// before Draw, each with `context` current.
struct BareScene::Device {
    EGLDisplay display = EGL_NO_DISPLAY;
    EGLContext context = EGL_NO_CONTEXT;
    glm::ivec2 size;
    int ships = 0;
    int frames = 0;

    Program sky, planet, ship, particle, bright, blur, compose;
    GLuint skyMap = 0;
    std::vector<Target> planetMaps;
    Target scene, picture, bloom, blurred;
    Swarm sphere, hull, spark;
    // The first three numbers are the position. The fourth is a planet's radius, a ship's turn in
    // radians or half a particle's width.
    std::vector<glm::vec4> planetPlaces, shipPlaces, particlePlaces;

    void Build();
    void Bake();
    void Draw();
};

std::unique_ptr<BareScene> BareScene::Create(glm::ivec2 size, int ships) {
    constexpr EGLint Attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    auto device = std::make_unique<Device>();
    device->size = size;
    device->ships = ships;
    device->display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    // Each step needs the one before, and a failure at any of them leaves `context` at
    // EGL_NO_CONTEXT, which the check below catches.
    if (device->display != EGL_NO_DISPLAY && eglInitialize(device->display, nullptr, nullptr) &&
        eglBindAPI(EGL_OPENGL_ES_API)) {
        // Needs no config, as it is made current without a surface, and shares no objects with
        // another context.
        device->context = eglCreateContext(device->display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, Attributes);
    }
    // Null stands for a missing context alone. A shader that fails to compile or link throws out
    // of the constructor instead.
    if (device->context == EGL_NO_CONTEXT) {
        Log::Warning("No windowless OpenGL ES 3 context is available for the bare scene (EGL error {:#x})",
                     eglGetError());
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot call it.
    return std::unique_ptr<BareScene>(new BareScene(std::move(device)));
}

BareScene::BareScene(std::unique_ptr<Device> made) : device(std::move(made)) {
    const ContextSwitch current(device->display, device->context);
    device->Build();
    device->Bake();
}

BareScene::~BareScene() {
    // EGL puts off destroying a context that is still current, so it is released first. Another
    // context that is current is left alone. The display is not terminated, since EGL hands out
    // the same one to others in the process who ask alike.
    if (eglGetCurrentContext() == device->context)
        eglMakeCurrent(device->display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(device->display, device->context);
}

void BareScene::Frame() {
    const ContextSwitch current(device->display, device->context);
    device->Draw();
    // Still runs in the scene's context, because `current` is destroyed after it.
    glFinish();
}

void BareScene::Device::Build() {
    const std::string instanced = Instanced;
    // The triangle lies on the far plane, at depth 1. The direction needs no division or
    // normalising: its w is the same at all corners, and a cube map ignores the length.
    sky = Compile(
        "uniform mat4 toDirection;\nout vec3 direction;\n"
        "void main() {\n"
        "    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;\n"
        "    gl_Position = vec4(corner, 1, 1);\n"
        "    direction = (toDirection * vec4(corner, 1, 1)).xyz;\n"
        "}\n",
        "in vec3 direction;\nuniform samplerCube map;\nvoid main() { color = texture(map, direction); }\n");
    planet = Compile(instanced +
                         "void main() {\n"
                         "    surfaceNormal = normal;\n    uv = texcoord;\n"
                         "    gl_Position = viewProjection * vec4(position * instance.w + instance.xyz, 1);\n"
                         "}\n",
                     std::string(Lit) + "uniform sampler2D map;\nvoid main() { color = lit(texture(map, uv).rgb); }\n");
    // Turns around the z axis, and the normal with the position, so that the light stays fixed in
    // the world. At a quarter turn the hull's tip at (0.35, 0, 0) moves to (0, 0.35, 0).
    ship = Compile(instanced +
                       "void main() {\n"
                       "    float c = cos(instance.w);\n    float s = sin(instance.w);\n"
                       "    mat3 turn = mat3(c, s, 0, -s, c, 0, 0, 0, 1);\n"
                       "    surfaceNormal = turn * normal;\n    uv = texcoord;\n"
                       "    gl_Position = viewProjection * vec4(turn * position + instance.xyz, 1);\n"
                       "}\n",
                   std::string(Lit) + "void main() { color = lit(vec3(0.9, 0.5, 0.3)); }\n");
    // Ignores the mesh's position and builds a square from gl_VertexID, with corners from (-1, -1)
    // to (1, 1) times the instance's fourth number. The glow falls to zero at the circle inside
    // it, so the corners add nothing.
    particle = Compile(instanced +
                           "void main() {\n"
                           "    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0 - 1.0;\n"
                           "    surfaceNormal = normal;\n"
                           "    gl_Position = viewProjection * vec4(instance.xyz + vec3(uv * instance.w, 0), 1);\n"
                           "}\n",
                       "in vec2 uv;\nvoid main() {\n"
                       "    float glow = max(1.0 - dot(uv, uv), 0.0);\n"
                       "    color = vec4(vec3(0.4, 0.7, 1.0) * glow * glow * glow, 1);\n"
                       "}\n");
    bright = Compile(WholeTarget,
                     "in vec2 uv;\nuniform sampler2D map;\n"
                     "void main() { color = max(texture(map, uv) - 0.6, 0.0) * 2.0; }\n");
    // Five taps of a Gaussian, four of them between texels.
    blur = Compile(WholeTarget,
                   "in vec2 uv;\nuniform sampler2D map;\nuniform vec2 step;\n"
                   "void main() {\n"
                   "    color = texture(map, uv) * 0.227\n"
                   "          + (texture(map, uv + step * 1.38) + texture(map, uv - step * 1.38)) * 0.316\n"
                   "          + (texture(map, uv + step * 3.23) + texture(map, uv - step * 3.23)) * 0.07;\n"
                   "}\n");
    // `map` is read texel for texel, so the scene and the picture must be of one size. The smaller
    // glow is stretched by its linear filter, and sums above 1 are clamped by the target's format.
    compose = Compile(WholeTarget,
                      "in vec2 uv;\nuniform sampler2D map;\nuniform sampler2D glow;\n"
                      "void main() { color = texelFetch(map, ivec2(gl_FragCoord.xy), 0) + texture(glow, uv); }\n");

    scene = MakeTarget(size, true);
    picture = MakeTarget(size, false);
    // Whole-number division: 1280x720 gives 320x180. Either side below 4 would give 0, which is no
    // valid texture size.
    bloom = MakeTarget(size / 4, false);
    blurred = MakeTarget(size / 4, false);

    sphere = MakeEllipsoid(48, 24, glm::vec3(1));
    hull = MakeEllipsoid(10, 4, glm::vec3(0.35f, 0.12f, 0.08f));
    spark = MakeEllipsoid(3, 2, glm::vec3(1));

    // A fixed seed, so that runs of one build draw the same scene. The ships take their numbers
    // first, so another count of ships also moves the particles.
    std::mt19937 random(1);
    const auto within = [&](float extent) { return (std::uniform_real_distribution<float>(-1, 1)(random)) * extent; };
    for (int i = 0; i < ships; ++i) shipPlaces.emplace_back(within(24), within(13), within(6), within(3));
    for (int i = 0; i < Particles; ++i) particlePlaces.emplace_back(within(24), within(13), within(6), 0.7f);
    // In rows of four.
    for (int i = 0; i < Planets; ++i) {
        const auto [row, column] = std::div(i, 4);
        // Planet 6 is in row 1, column 2, and so at x = 22 - 16.5 = 5.5 and y = 9 - 9 = 0. The
        // grid is centred on the origin.
        planetPlaces.emplace_back(static_cast<float>(column) * 11 - 16.5f, static_cast<float>(row) * 9 - 9, 0, 2.5f);
    }
}

// The sky's cube and the planets' maps are pictures, made once.
void BareScene::Device::Bake() {
    const Program skyFace = Compile(WholeTarget,
                                    "in vec2 uv;\nuniform int face;\n"
                                    "void main() {\n"
                                    "    vec2 p = uv * 2.0 - 1.0;\n"
                                    "    vec3 d = face == 0 ? vec3(1, -p.y, -p.x) : face == 1 ? vec3(-1, -p.y, p.x)\n"
                                    "           : face == 2 ? vec3(p.x, 1, p.y) : face == 3 ? vec3(p.x, -1, -p.y)\n"
                                    "           : face == 4 ? vec3(p.x, -p.y, 1) : vec3(-p.x, -p.y, -1);\n"
                                    "    color = vec4(nebula(normalize(d)), 1);\n"
                                    "}\n");
    // Uses the same angles as MakeEllipsoid's texture coordinates, so each texel is the ground at
    // the normal where the sphere shows it.
    const Program planetMap = Compile(WholeTarget,
                                      "in vec2 uv;\n"
                                      "void main() {\n"
                                      "    float around = uv.x * 6.2832;\n    float down = uv.y * 3.1416;\n"
                                      "    color = vec4(ground(vec3(sin(down) * cos(around), cos(down),\n"
                                      "                             sin(down) * sin(around))), 1);\n"
                                      "}\n");
    glGenTextures(1, &skyMap);
    glBindTexture(GL_TEXTURE_CUBE_MAP, skyMap);
    glTexStorage2D(GL_TEXTURE_CUBE_MAP, 1, GL_RGBA8, SkySize, SkySize);
    glTexParameteri(GL_TEXTURE_CUBE_MAP, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    GLuint faces = 0;
    glGenFramebuffers(1, &faces);
    glBindFramebuffer(GL_FRAMEBUFFER, faces);
    glViewport(0, 0, SkySize, SkySize);
    glUseProgram(skyFace.id);
    for (int face = 0; face < 6; ++face) {
        // The face constants are consecutive, in the order +X, -X, +Y, -Y, +Z, -Z that the
        // shader's `face` expects.
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_CUBE_MAP_POSITIVE_X + face, skyMap, 0);
        glUniform1i(skyFace.Uniform("face"), face);
        DrawWholeTarget();
    }
    glUseProgram(planetMap.id);
    for (int i = 0; i < Planets; ++i) {
        planetMaps.push_back(MakeTarget(PlanetMapSize, false, PlanetMapLevels));
        planetMaps.back().Bind();
        DrawWholeTarget();
        // Acts on the map that MakeTarget left bound, and must follow the drawing, since it fills
        // the other levels from the first.
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    // Without this wait, the first Frame would also wait for the baking.
    glFinish();
}

void BareScene::Device::Draw() {
    // A slow turn, back to the start every 30 frames, so that the picture costs the same however long it has run.
    constexpr int Turns = 30;
    // Runs from 0 to 29 * 0.003 = 0.087 radians and then starts again.
    const float turn = 0.003f * static_cast<float>(frames++ % Turns);
    const glm::mat4 projection =
        glm::perspective(0.9f, static_cast<float>(size.x) / static_cast<float>(size.y), 1.0f, 200.0f);
    const glm::mat4 view = glm::rotate(glm::translate(glm::mat4(1), glm::vec3(0, 0, -32)), turn, glm::vec3(0, 1, 0));
    const glm::mat4 viewProjection = projection * view;
    // Cutting the view down to its rotation drops the camera's distance, so the sky turns but
    // doesn't shift.
    const glm::mat4 toDirection = glm::inverse(projection * glm::mat4(glm::mat3(view)));
    const auto use = [](const Program& program, const char* name, const glm::mat4& matrix) {
        // glUniform calls write to the program in use, so this comes first.
        glUseProgram(program.id);
        glUniformMatrix4fv(program.Uniform(name), 1, GL_FALSE, &matrix[0][0]);
    };

    // The world: solid things first, so that the sky behind them and the particles among them are drawn only where
    // they show.
    scene.Bind();
    // The frame before left depth writes off, and glClear obeys the mask: without this line the
    // old depth would remain.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    // The sky's depth of 1 equals the cleared value, so GL_LESS would reject it everywhere.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    use(planet, "viewProjection", viewProjection);
    for (int i = 0; i < Planets; ++i) {
        // One instance at a time, because each planet binds a map of its own: 12 planets make 12
        // draws.
        sphere.Upload({planetPlaces[i]});
        glBindTexture(GL_TEXTURE_2D, planetMaps[i].texture);
        sphere.Draw(1);
    }
    use(ship, "viewProjection", viewProjection);
    hull.Upload(shipPlaces);
    if (ships > 0) hull.Draw(ships);
    // The sky and the particles are tested against the solid things but leave no depth, so
    // particles don't hide each other.
    glDepthMask(GL_FALSE);
    use(sky, "toDirection", toDirection);
    glBindTexture(GL_TEXTURE_CUBE_MAP, skyMap);
    DrawWholeTarget();
    glEnable(GL_BLEND);
    // Plain addition, so the particles need no sorting.
    glBlendFunc(GL_ONE, GL_ONE);
    use(particle, "viewProjection", viewProjection);
    spark.Upload(particlePlaces);
    glBindVertexArray(spark.vertexArray);
    // Four vertices in a strip make the square. The mesh's indices are not used; its vertex array
    // supplies the instance attribute.
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, Particles);
    // The passes below don't clear their targets. With blending on they would add to what the last
    // frame left there.
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);

    // The bloom, at a quarter of the size, and the picture.
    const auto pass = [](const Target& into, const Target& from) {
        // `into` and `from` must differ, as sampling the texture being drawn into is undefined.
        // The program has to be in use already.
        into.Bind();
        glBindTexture(GL_TEXTURE_2D, from.texture);
        DrawWholeTarget();
    };
    glUseProgram(bright.id);
    pass(bloom, scene);
    glUseProgram(blur.id);
    // One texel of the quarter-size target: at a width of 1280 it is 4 / 1280 = 1 / 320. This pass
    // blurs along x and the next along y, which together spread the light in both directions for
    // ten samples a pixel.
    glUniform2f(blur.Uniform("step"), 4.0f / static_cast<float>(size.x), 0);
    pass(blurred, bloom);
    glUniform2f(blur.Uniform("step"), 0, 4.0f / static_cast<float>(size.y));
    pass(bloom, blurred);
    glUseProgram(compose.id);
    // `map` keeps the default unit 0, so the two textures need different units.
    glUniform1i(compose.Uniform("glow"), 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, bloom.texture);
    // `pass` binds to the active unit, and so do the next frame's textures, so unit 0 must be
    // active again.
    glActiveTexture(GL_TEXTURE0);
    pass(picture, scene);
}
