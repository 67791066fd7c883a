#pragma once

#include <GLES3/gl3.h>

#include <span>
#include <utility>

#include "engine/core/math.h"

// Thin owners of OpenGL objects.
namespace zv::gl {

template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Name {
public:
    Name() { Generate(1, &name_); }
    ~Name() { Delete(1, &name_); }
    Name(Name&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    Name& operator=(Name&& other) noexcept {
        std::swap(name_, other.name_);
        return *this;
    }

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureName = Name<glGenTextures, glDeleteTextures>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;

/// Replaces a buffer's contents and leaves it bound.
template <class List>
void Fill(GLenum target, const Buffer& buffer, const List& list, GLenum usage = GL_STREAM_DRAW) {
    glBindBuffer(target, buffer);
    glBufferData(target, std::span(list).size_bytes(), std::data(list), usage);
}

inline const void* ByteOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

/// Reads floats, or four bytes as a colour, from the bound buffer.
void FloatAttribute(GLuint location, int count, int stride, std::size_t offset);
void ColorAttribute(GLuint location, int stride, std::size_t offset);
/// Points the shaders' first four attributes at a buffer of `Vertex`.
void BindVertices(const Buffer& vertices, const Buffer& indices);
void Switch(GLenum capability, bool on);
/// Of the bound texture.
void SetSampling(GLenum shrink, GLenum wrap);

/// Colour and depth to draw into instead of the window.
class RenderTarget {
public:
    static constexpr int kSmoothSamples = 4;

    RenderTarget(Size size, int samples);

    Size size() const { return size_; }
    GLuint framebuffer() const { return framebuffer_; }
    /// Copies the colours, averaging samples, into a framebuffer of the same size, and leaves that one bound.
    void CopyTo(GLuint framebuffer) const;

private:
    Size size_;
    Renderbuffer color_;
    Renderbuffer depth_;
    Framebuffer framebuffer_;
};

}  // namespace zv::gl
