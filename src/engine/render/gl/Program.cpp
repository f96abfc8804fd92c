/*
 * Builds a program from one shader text by compiling it twice, with defines in front that tell the
 * stages and the optional parts apart. Once it links, its active uniforms are listed with their
 * locations and its samplers get texture units, so drawing need not look them up by name. If a
 * step fails, the program's name becomes 0 and Use returns false.
 */
#include "engine/render/gl/Program.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/Shader.h"

namespace {

// In the order of their slots.
constexpr const char* AttributeNames[] = {"aPosition", "aNormal", "aUv",    "aColor", "aShape",
                                          "aExtra",    "aPose0",  "aPose1", "aPose2", "aTint"};
constexpr int MaxLogLength = 2048;
constexpr int MaxNameLength = 128;

// Whether a step of building a shader or a program succeeded; if not, its log is reported. The two queries are the
// shader's or the program's own.
template <typename GetStatus, typename GetLog>
bool Succeeded(GLuint name, GLenum status, GetStatus getStatus, GetLog getLog, const char* failure,
               const Shader& shader) {
    GLint succeeded = GL_FALSE;
    getStatus(name, status, &succeeded);
    if (!succeeded) {
        char log[MaxLogLength] = "";
        getLog(name, MaxLogLength, nullptr, log);
        Log::Error("The shader {} ({}):\n{}", failure, shader.FileLegend(), log);
    }
    return succeeded;
}

bool AttachStage(GLuint program, GLenum stage, const Shader& shader, std::uint32_t options) {
    // GLSL wants the version line first, so a shader's own text must not have one.
    std::string source = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
    source += "precision lowp sampler2DArray;\n";
    source +=
        stage == GL_VERTEX_SHADER ? "#define VERTEX\n#define VARYING out\n" : "#define FRAGMENT\n#define VARYING in\n";
    // Options of 5, binary 101, define the macros of the first and the third option.
    for (std::size_t i = 0; i < shader.Options().size(); ++i) {
        if (options >> i & 1) source += "#define " + shader.Options()[i].macro + "\n";
    }
    source += shader.Source();

    const GLuint name = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(name, 1, &text, nullptr);
    glCompileShader(name);
    const bool compiled =
        Succeeded(name, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, "does not compile", shader);
    glAttachShader(program, name);
    // The device only marks an attached shader for deletion, and frees it along with the program.
    glDeleteShader(name);
    return compiled;
}

bool Link(GLuint program, const Shader& shader) {
    // Bindings take effect at the next link, so they come before it. Names that the shader does
    // not declare do no harm.
    for (GLuint slot = 0; slot < std::size(AttributeNames); ++slot) {
        glBindAttribLocation(program, slot, AttributeNames[slot]);
    }
    glLinkProgram(program);
    return Succeeded(program, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, "does not link", shader);
}

}  // namespace

Program::Program(const Shader& shader, std::uint32_t options) : options(options), name(glCreateProgram()) {
    // Stops at the first failure, so a stage that does not compile is reported without a link
    // error after it.
    if (AttachStage(name, GL_VERTEX_SHADER, shader, options) &&
        AttachStage(name, GL_FRAGMENT_SHADER, shader, options) && Link(name, shader)) {
        ListUniforms();
    } else {
        glDeleteProgram(name);
        name = 0;
    }
}

Program::~Program() { glDeleteProgram(name); }

bool Program::Use() const {
    glUseProgram(name);
    return name != 0;
}

void Program::ListUniforms() {
    // Setting a sampler's unit below acts on the program in use.
    glUseProgram(name);
    viewProjectionLocation = glGetUniformLocation(name, "uViewProjection");

    GLint count = 0;
    glGetProgramiv(name, GL_ACTIVE_UNIFORMS, &count);
    GLint nextUnit = 0;
    for (GLint i = 0; i < count; ++i) {
        char text[MaxNameLength] = "";
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(name, i, MaxNameLength, nullptr, &length, &type, text);
        const GLint location = glGetUniformLocation(name, text);
        if (location == viewProjectionLocation) continue;

        // A float, a 2D sampler and an array sampler, listed in that order, get -1, 0 and 1.
        const GLint unit = type == GL_SAMPLER_2D || type == GL_SAMPLER_2D_ARRAY ? nextUnit++ : -1;
        if (unit >= 0) glUniform1i(location, unit);
        // An array's name ends in "[0]", also when the shader reads only its first element and so it has one.
        const std::string_view fullName = text;
        const bool isArray = fullName.ends_with("[0]");
        // The frame's own values are named from a small `u`, the content's from `_`.
        readsFrameValues = readsFrameValues || isArray || fullName.starts_with('u');
        // An array _Rows[0] of 4 is listed as _Rows with length 4; a single value gets length 0,
        // although the device says 1.
        uniforms.push_back(
            {ShaderProperty(fullName.substr(0, fullName.find('['))), location, type, isArray ? length : 0, unit});
    }
}
