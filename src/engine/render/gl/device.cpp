#include "engine/render/gl/device.h"

#include <malloc.h>

#include <stdexcept>

namespace zv::gl {
namespace {

/// A software rasteriser transforms vertices on our thread and fills pixels on the others, but only after a flush.
/// Flushing now and then keeps both busy at once.
constexpr int kTrianglesPerFlush = 3000;

bool IsSoftware() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    if (!name) throw std::runtime_error("The renderer needs a window");
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"}, [name](const char* rasteriser) {
        return std::string_view(name).find(rasteriser) != std::string_view::npos;
    });
}

/// A software rasteriser allocates and frees megabytes each frame, which must not go back to the kernel every time.
void KeepFreedMemory() {
    constexpr int kMegabyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 48 * kMegabyte);
    mallopt(M_MMAP_THRESHOLD, 4 * kMegabyte);
}

}  // namespace

Device::Device() : software(IsSoftware()), uploads(!software) {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
    if (software) KeepFreedMemory();
}

void Device::SetView(ViewUniforms uniforms, bool upsideDown) {
    upsideDown_ = upsideDown;
    if (upsideDown) uniforms.worldToClip = ComposeMatrix({}, {}, {1, -1, 1}) * uniforms.worldToClip;
    Fill(GL_UNIFORM_BUFFER, viewBlock_, std::array{uniforms});
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, viewBlock_);
}

void Device::SetCulling(bool cullBacks, bool mirrored) const {
    Switch(GL_CULL_FACE, cullBacks);
    glFrontFace(mirrored == upsideDown_ ? GL_CW : GL_CCW);
}

void Device::SetDepth(bool test, bool write) const {
    Switch(GL_DEPTH_TEST, test);
    glDepthMask(write);
}

void Device::DrawTriangles(std::uint32_t firstIndex, std::uint32_t indexCount, int instances) {
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, ByteOffset(firstIndex * sizeof(std::uint32_t)),
                            instances);
    statistics.triangles += indexCount / 3 * instances;
    ++statistics.drawCalls;

    unflushedTriangles_ += indexCount / 3 * instances;
    if (software && unflushedTriangles_ >= kTrianglesPerFlush) {
        unflushedTriangles_ = 0;
        glFlush();
    }
}

}  // namespace zv::gl
