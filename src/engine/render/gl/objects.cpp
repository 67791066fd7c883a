/*
 * Wraps OpenGL calls for describing vertices, switching state, sampling textures and drawing off
 * screen. The attribute and sampling functions work on whatever is bound at the time, so the
 * vertex array, buffer or texture must be bound first. A render target allocates its storage once
 * and can't change size.
 */
#include "engine/render/gl/objects.h"

#include <stdexcept>

#include "engine/render/mesh.h"

namespace zv::gl {

void FloatAttribute(GLuint location, int count, int stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, GL_FLOAT, GL_FALSE, stride, ByteOffset(offset));
}

void ColorAttribute(GLuint location, int stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // GL_TRUE maps each byte from 0..255 to 0..1, so 255 reaches the shader as 1.0.
    glVertexAttribPointer(location, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, ByteOffset(offset));
}

void BindVertices(const Buffer& vertices, const Buffer& indices) {
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    FloatAttribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
    FloatAttribute(1, 3, sizeof(Vertex), offsetof(Vertex, normal));
    FloatAttribute(2, 2, sizeof(Vertex), offsetof(Vertex, uv));
    ColorAttribute(3, sizeof(Vertex), offsetof(Vertex, color));
}

void Switch(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

void SetSampling(GLenum shrink, GLenum wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrink);
    // Enlarging knows no mipmaps, so a shrinking filter such as GL_LINEAR_MIPMAP_LINEAR becomes
    // GL_LINEAR here.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, shrink == GL_NEAREST ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

RenderTarget::RenderTarget(Size size, int samples) : size_(size) {
    const auto attach = [&](const Renderbuffer& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        // Zero samples gives ordinary storage, one sample per pixel.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    attach(color_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    // A size of zero, or one beyond the driver's limit, ends up here.
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("Cannot draw a picture of that size");
    }
}

void RenderTarget::CopyTo(GLuint framebuffer) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // Samples are averaged only between equal rectangles and equal colour formats, so the other
    // framebuffer must be GL_RGBA8 too.
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

}  // namespace zv::gl
