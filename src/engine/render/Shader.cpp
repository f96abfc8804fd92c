/*
 * Turns a shader file and what it includes into one GLSL text, noting its uniforms, defaults and
 * options on the way. FromFile starts AppendFile, which goes line by line and comes back to itself
 * through Include, so an included text lands where its #include stood. Values shared between
 * shaders are kept apart from them, in one GlobalValues for the run.
 */
#include "engine/render/Shader.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <stdexcept>
#include <unordered_map>

#include "engine/content/Content.h"
#include "engine/core/PerRun.h"

namespace {

struct GlobalValues {
    PropertyBlock block;
    std::unordered_map<std::uint64_t, std::vector<float>> arrays;
};
PerRun<GlobalValues> globals;

// The numbers of "1.0" or "vec4(1.0, 1.0, 0.0, 0.0)". As in GLSL, a single one fills the vector.
Vec4 ParseDefault(std::string text) {
    std::ranges::replace(text, ',', ' ');
    // Without a bracket, find gives npos and adding 1 wraps it to 0, so the whole text is read. A
    // word such as black holds no number and leaves four zeros.
    std::istringstream numbers(text.substr(text.find('(') + 1));
    Vec4 value(0);
    int count = 0;
    for (float number = 0; count < 4 && numbers >> number; ++count) value[count] = number;
    return count == 1 ? Vec4(value.x) : value;
}

}  // namespace

std::shared_ptr<Shader> Shader::FromFile(const std::string& fullPath) {
    std::ostringstream text;
    // Inserting a buffer that yields no characters sets the fail bit, so an empty file throws just
    // as a missing one does.
    if (!(text << std::ifstream(fullPath).rdbuf())) throw std::runtime_error("it cannot be read");

    auto shader = std::make_shared<Shader>();
    shader->AppendFile(std::filesystem::path(fullPath).filename(), text.str());
    return shader;
}

PropertyBlock& Shader::Globals() { return globals->block; }

void Shader::SetGlobalArray(ShaderProperty property, std::span<const float> values) {
    globals->arrays[property.Id()].assign(values.begin(), values.end());
}

void Shader::SetGlobalArray(ShaderProperty property, std::span<const Vec4> values) {
    // Reads each Vec4 as four packed floats, so 3 vectors are stored as 12 numbers.
    SetGlobalArray(property, std::span(reinterpret_cast<const float*>(values.data()), values.size() * 4));
}

std::span<const float> Shader::GetGlobalArray(ShaderProperty property) {
    const auto found = globals->arrays.find(property.Id());
    // The span points into the stored vector, so it holds only until that array is set again.
    return found == globals->arrays.end() ? std::span<const float>() : found->second;
}

bool Shader::Declares(ShaderProperty property) const { return std::ranges::count(uniforms, property) > 0; }

bool Shader::DeclaresTexture(ShaderProperty property) const { return std::ranges::count(textures, property) > 0; }

std::string Shader::FileLegend() const {
    std::string legend;
    for (std::size_t i = 0; i < files.size(); ++i) legend += fmt::format("{}{} is {}", i ? ", " : "", i, files[i]);
    return legend;
}

void Shader::AppendFile(const std::string& name, const std::string& text) {
    const std::size_t fileNumber = files.size();
    files.push_back(name);
    source += fmt::format("#line 1 {}\n", fileNumber);

    std::istringstream lines(text);
    int lineNumber = 1;
    for (std::string line; std::getline(lines, line); ++lineNumber) {
        std::string first, second, third;
        // std::quoted strips the quotes from an include's path but reads a bare word as it is, so
        // this serves both kinds of line.
        std::istringstream(line) >> first >> std::quoted(second) >> third;
        if (first == "#include") {
            Include("shaders/" + second);
            line = fmt::format("#line {} {}", lineNumber + 1, fileNumber);
        } else if (first == "#pragma" && second == "optional") {
            options.push_back({ShaderProperty(third), "USE" + third});
            line.clear();
        } else if (first == "uniform") {
            line = TakeUniform(line);
        }
        source += line + '\n';
    }
}

void Shader::Include(const std::string& path) {
    // AppendFile lists a name before it reads the lines, so files that include each other do not
    // recurse for ever.
    if (std::ranges::count(files, path) > 0) return;

    const std::optional<std::string> text = Content::ReadText(path);
    if (!text) throw std::runtime_error("it includes " + path + ", which does not exist");
    AppendFile(path, *text);
}

// Notes the uniform and its default, and returns the declaration without that.
std::string Shader::TakeUniform(const std::string& line) {
    const std::size_t end = std::min(line.find_first_of("=;"), line.size());
    const std::string declaration = line.substr(0, line.find_last_not_of(' ', end - 1) + 1);
    const std::string name = declaration.substr(declaration.rfind(' ') + 1);
    const ShaderProperty property(std::string_view(name).substr(0, name.find('[')));

    uniforms.push_back(property);
    if (declaration.find("sampler") != std::string::npos) textures.push_back(property);
    // In uniform float _Alpha = 1.0; the equals sign is at 21 and the four characters from 22 on
    // are parsed. With neither sign, end is the line's size, where a string yields a null
    // character.
    if (line[end] == '=') defaults.SetVector(property, ParseDefault(line.substr(end + 1, line.find(';') - end - 1)));
    return declaration + ';';
}
