/*
 * Lends out a framebuffer for the scene, then draws the result over another one as a single
 * triangle that samples `picture_`. Begin must come before End, which reads the target's size. On
 * a graphics card the samples reach `picture_` through `averaged_`; in software the scene is drawn
 * straight into it.
 */
#include "engine/render/gl/edge_smoother.h"

namespace zv::gl {

GLuint EdgeSmoother::Begin(Size size) {
    if (!target_ || target_->size() != size) {
        target_.emplace(size, device_.software ? 0 : RenderTarget::kSmoothSamples);
        // Storage from glTexStorage2D can't be resized, so a new size needs a new texture name.
        picture_ = {};
        glActiveTexture(GL_TEXTURE0 + kPictureUnit);
        glBindTexture(GL_TEXTURE_2D, picture_);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
        SetSampling(GL_NEAREST, GL_CLAMP_TO_EDGE);
        // Samples can only be averaged into the same format, which the window's need not be.
        glBindFramebuffer(GL_FRAMEBUFFER, device_.software ? target_->framebuffer() : averaged_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_, 0);
    }
    // The caller must bind it: when the size is unchanged, nothing was bound here.
    return target_->framebuffer();
}

void EdgeSmoother::End(GLuint framebuffer) {
    if (!device_.software) target_->CopyTo(averaged_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glActiveTexture(GL_TEXTURE0 + kPictureUnit);
    glBindTexture(GL_TEXTURE_2D, picture_);
    device_.programs.Use(Shader::Smooth, device_.software ? kFindEdges : 0u)
        .Set("pixel", {1.0f / Vec2(target_->size()), 0, 0});
    device_.SetDepth(false, false);
    device_.SetCulling(false);
    glDisable(GL_BLEND);
    glBindVertexArray(noAttributes_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++device_.statistics.drawCalls;
    // Its pixels are shaded while the overlay is sent.
    if (device_.software) glFlush();
}

}  // namespace zv::gl
