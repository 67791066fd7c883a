#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/render/gl/objects.h"

namespace zv::gl {

enum class Shader { Surface, Paint, Depth, Sky, Clouds, Flat, Smooth };

/// Each is a `#define` of the shaders; a variant pays only for what it uses.
enum Feature : unsigned {
    kTextured = 1 << 0,
    kShadows = 1 << 1,
    kSoftShadows = 1 << 2,
    kUnlit = 1 << 3,
    kSelfLit = 1 << 4,
    kSphereMap = 1 << 5,
    kBlended = 1 << 6,
    kFaded = 1 << 7,
    kCutOut = 1 << 8,
    kTwoSided = 1 << 9,
    kDistanceField = 1 << 10,
    kSoftClip = 1 << 11,
    kFindEdges = 1 << 12,
};

enum TextureUnit { kPictureUnit, kSphereMapUnit, kShadowUnit };

/// One variant of a shader in content/shaders.
class Program {
public:
    /// Throws `std::runtime_error` with the compiler's complaint.
    Program(Shader shader, unsigned features);
    ~Program() { glDeleteProgram(name_); }
    Program(const Program&) = delete;

    void Use() const { glUseProgram(name_); }
    /// `uniform` must be a literal.
    void Set(std::string_view uniform, const Vec4& value);

private:
    GLuint name_;
    std::map<std::string_view, GLint> locations_;
};

/// Compiles each variant on first use.
class Programs {
public:
    Program& Use(Shader shader, unsigned features = 0);

private:
    std::map<std::pair<Shader, unsigned>, Program> programs_;
};

}  // namespace zv::gl
