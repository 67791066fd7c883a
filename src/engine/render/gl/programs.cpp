/*
 * Builds shader programs from text files and keeps them by shader and feature set. Programs::Use
 * looks up a variant; on a miss, the Program constructor has Link join the version line, the
 * feature defines, the shared sources and the stage's own file, then compile and link them. Use
 * leaves the program current, which Program::Set relies on, as glUniform calls reach only the
 * current program.
 */
#include "engine/render/gl/programs.h"

#include <stdexcept>

#include "engine/core/files.h"

namespace zv::gl {
namespace {

struct Files {
    const char* vertex;
    const char* fragment;
};

/// In the order of `Shader`.
constexpr Files kFiles[] = {{"surface.vert", "surface.frag"}, {"surface.vert", "paint.frag"},
                            {"depth.vert", "depth.frag"},     {"sky.vert", "sky.frag"},
                            {"sky.vert", "clouds.frag"},      {"flat.vert", "flat.frag"},
                            {"smooth.vert", "smooth.frag"}};

/// In the order of `Feature`.
constexpr const char* kDefines[] = {"TEXTURED",       "SHADOWS",   "SOFT_SHADOWS", "UNLIT",   "SELF_LIT",
                                    "SPHERE_MAP",     "BLENDED",   "FADED",        "CUT_OUT", "TWO_SIDED",
                                    "DISTANCE_FIELD", "SOFT_CLIP", "FIND_EDGES"};

std::string Source(const std::string& file) {
    const std::string path = ContentPath("shaders/" + file);
    std::optional<std::string> text = ReadFile(path);
    if (!text) throw std::runtime_error("Cannot read the shader " + path);
    // Line numbers restart with each file, so the compiler's complaints match its own lines. The
    // next text is joined straight on, so a shared file must end in a newline.
    return "#line 1\n" + *text;
}

std::string Defines(unsigned features) {
    std::string text;
    for (std::size_t bit = 0; bit < std::size(kDefines); ++bit) {
        // Bit n stands for entry n: kTextured | kUnlit is 9, bits 0 and 3, and defines TEXTURED
        // and UNLIT.
        if (features >> bit & 1) text += std::string("#define ") + kDefines[bit] + "\n";
    }
    return text;
}

/// Returns what the compiler had to say.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glAttachShader(program, shader);
    // This only marks it: the shader lives on until the program it is attached to is deleted.
    glDeleteShader(shader);
    return log;
}

GLuint Link(Shader shader, unsigned features) {
    const Files& files = kFiles[static_cast<int>(shader)];
    std::string shared = Defines(features) + Source("common.glsl");
    if (shader == Shader::Surface || shader == Shader::Paint) shared += Source("lighting.glsl");
    const std::string vertex = "#version 300 es\n#define VERTEX\n" + shared + Source(files.vertex);
    const std::string fragment = "#version 300 es\n" + shared + Source(files.fragment);

    const GLuint program = glCreateProgram();
    std::string complaints = Attach(program, GL_VERTEX_SHADER, vertex);
    complaints += Attach(program, GL_FRAGMENT_SHADER, fragment);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A stage that failed to compile also fails the link, so this one check covers both.
    if (linked) return program;

    char log[2048] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    glDeleteProgram(program);
    throw std::runtime_error(std::string("Cannot build ") + files.vertex + " with " + files.fragment + ": " +
                             complaints + log);
}

}  // namespace

Program::Program(Shader shader, unsigned features) : name_(Link(shader, features)) {
    Use();
    glUniform1i(glGetUniformLocation(name_, "picture"), kPictureUnit);
    glUniform1i(glGetUniformLocation(name_, "sphereMap"), kSphereMapUnit);
    glUniform1i(glGetUniformLocation(name_, "shadowMap"), kShadowUnit);
}

void Program::Set(std::string_view uniform, const Vec4& value) {
    const auto [entry, added] = locations_.try_emplace(uniform);
    // A name the variant doesn't use is kept as -1, which glUniform4fv ignores.
    if (added) entry->second = glGetUniformLocation(name_, uniform.data());
    glUniform4fv(entry->second, 1, &value.x);
}

Program& Programs::Use(Shader shader, unsigned features) {
    // Map nodes stay put, so the reference survives later additions. If building throws, nothing
    // is added and the next use tries again.
    Program& program = programs_.try_emplace({shader, features}, shader, features).first->second;
    program.Use();
    return program;
}

}  // namespace zv::gl
