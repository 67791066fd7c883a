#include "engine/effects/particle_emitter.h"
#include "engine/render/draw_list.h"

namespace zv {
namespace {

using Facing = ParticleLook::Facing;

/// How far a square particle is brought towards the camera, as a share of its size.
constexpr float kLift = 0.6f;

template <class T>
T Sample(const std::vector<T>& keys, float share, T fallback) {
    if (keys.empty()) return fallback;
    const float at = Clamp01(share) * (keys.size() - 1);
    const auto index = static_cast<std::size_t>(at);
    return Lerp(keys[index], keys[std::min(index + 1, keys.size() - 1)], at - index);
}

/// A particle's right, up and forward axes for a size of 1.
glm::mat3 Axes(const Particle& particle, Facing facing, const View& view, Quat direction) {
    if (facing == Facing::Tumbling) return glm::mat3_cast(AngleAxis(particle.angle, particle.axis));
    if (facing == Facing::Motion) {
        const Vec3 sight = Normalized(particle.position - view.eye);
        const Vec3 along = Normalized(particle.velocity);
        const Vec3 right = Normalized(Cross(along, sight));
        if (right != Vec3(0)) return {right, along, Cross(right, along)};
    }
    const glm::mat3 frame =
        facing == Facing::Direction ? glm::mat3_cast(direction) : glm::mat3(view.right, view.up, view.forward);
    if (particle.angle == 0) return frame;
    const float c = std::cos(Radians(particle.angle));
    const float s = std::sin(Radians(particle.angle));
    return {frame[0] * c + frame[1] * s, frame[1] * c - frame[0] * s, frame[2]};
}

}  // namespace

void ParticleEmitter::Submit(DrawList& list) const {
    if (particles_.empty()) return;
    const View& view = list.view();
    const Quat direction = object().rotation() * LookRotation(-emission.direction);
    if (!look.mesh) list.Begin(material.get(), object().position());

    for (const Particle& stored : particles_) {
        const Particle particle = motion.followsEmitter ? ToWorld(stored) : stored;
        const float life = particle.lifetime > 0 ? particle.age / particle.lifetime : 1;
        const float size = particle.size * Sample(look.sizeOverLife, life, 1.0f);
        const float length = size + look.stretch * Length(particle.velocity);
        if (life >= 1 || !(size > 0) || !view.frustum.Sees(particle.position, length)) continue;

        Color color = particle.color * Sample(look.colorOverLife, life, kWhite);
        const glm::mat3 axes = Axes(particle, look.facing, view, direction);
        if (look.mesh) {
            const Mat4 toWorld(Vec4(axes[0] * size, 0), Vec4(axes[1] * length, 0), Vec4(axes[2] * size, 0),
                               Vec4(particle.position, 1));
            list.AddMesh(*look.mesh, material.get(), toWorld, color);
            continue;
        }
        // One that drifts up to the lens would blind the player and cost a whole screen of pixels.
        const float distance = Distance(particle.position, view.eye);
        color.a *= Clamp01(distance / size - 1);
        if (color.a <= 0) continue;
        // Drawn nearer and smaller it looks the same, but is not sliced by the surface that it springs from.
        const float share = look.facing == Facing::Camera ? 1 - kLift * size / distance : 1;
        list.AddQuad(Lerp(view.eye, particle.position, share), axes[0] * (size * share / 2),
                     axes[1] * (length * share / 2), look.region, color);
    }
}

}  // namespace zv
