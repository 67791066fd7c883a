/*
 * Runs the life of particles from birth to removal in rounds that begin with a burst, go on at a
 * steady rate and then end or repeat. Enabling or Play only arms a round; the late update then
 * advances time, moving the living, removing the dead, adding the newborn and reporting
 * collisions, in that order. Particles that follow the emitter are kept in its space, and the
 * others are turned into world space at birth. When nothing is left alive in the tree, the chosen
 * ending is applied.
 */
#include "engine/effects/particle_emitter.h"

#include <utility>

#include "engine/core/world.h"

namespace zv {
namespace {

constexpr float kPrewarmStep = 0.1f;
/// Weather looks settled long before this.
constexpr float kLongestPrewarm = 20;

/// Gives each round of each emitter its own numbers, the same in every run.
struct ParticleSeeds : System {
    std::uint64_t next = 1;
};

float Draw(Generator& generator, Between range) {
    return generator.Range(range.min, range.max);
}

Vec3 InCone(Generator& generator, Vec3 axis, float halfAngle) {
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the cone's cap
    // instead of crowding them at its axis. A half angle of 180 gives cosines from 1 to -1, the
    // whole sphere.
    const float along = Lerp(1.0f, std::cos(Radians(halfAngle)), generator.Value());
    const float across = std::sqrt(std::max(1 - along * along, 0.0f));
    const float turn = generator.Range(0.0f, 2 * kPi);
    return LookRotation(axis) * Vec3(across * std::cos(turn), across * std::sin(turn), along);
}

bool IsFinite(Between range) {
    return std::isfinite(range.min) && std::isfinite(range.max);
}

/// Numbers that would make particles that never die, never stop coming or fly to infinity.
bool IsSound(const Emission& emission) {
    return std::isfinite(emission.rate) && std::isfinite(emission.duration) && std::isfinite(emission.delay) &&
           std::isfinite(emission.radius) && zv::IsFinite(emission.box) && zv::IsFinite(emission.direction) &&
           std::isfinite(emission.spread) && IsFinite(emission.speed) && IsFinite(emission.lifetime) &&
           IsFinite(emission.size) && IsFinite(emission.spin);
}

}  // namespace

void ParticleEmitter::OnEnable() {
    particles_.clear();
    playing_ = false;
    if (playOnEnable) StartRound();
}

void ParticleEmitter::OnDisable() {
    particles_.clear();
    playing_ = false;
    awaitingEnd_ = false;
}

void ParticleEmitter::Play() {
    for (const Ref<ParticleEmitter>& emitter : object().GetAllInTree<ParticleEmitter>()) {
        // A round that does not loop is started over even while it is playing, and its live
        // particles stay.
        if (emitter->running() && !(emitter->playing_ && emitter->emission.looping)) emitter->StartRound();
    }
}

void ParticleEmitter::Stop() {
    for (const Ref<ParticleEmitter>& emitter : object().GetAllInTree<ParticleEmitter>()) emitter->playing_ = false;
}

void ParticleEmitter::Clear() {
    for (const Ref<ParticleEmitter>& emitter : object().GetAllInTree<ParticleEmitter>()) emitter->particles_.clear();
}

bool ParticleEmitter::IsAlive() const {
    if (playing_ || !particles_.empty()) return true;
    return std::ranges::any_of(object().GetAllInTree<ParticleEmitter>(), [](const Ref<ParticleEmitter>& emitter) {
        return emitter->playing_ || !emitter->particles_.empty();
    });
}

// Nothing is born before the frame's late update, so an effect may be switched on first and placed afterwards.
void ParticleEmitter::StartRound() {
    // Set before the settings are checked, so an effect that is refused still reaches its ending
    // and does not linger.
    awaitingEnd_ = true;
    playing_ = IsSound(emission);
    if (!playing_) return Log::Error("The effect {} has settings that are not finite", object().path());
    generator_.Seed(Use<ParticleSeeds>().next++);
    burstDue_ = true;
    prewarmDue_ = emission.prewarm;
    // Counts up from below zero during the delay; EmitDue gives birth to nothing until it reaches
    // 0.
    roundTime_ = -emission.delay;
    owed_ = 0;
}

void ParticleEmitter::OnLateUpdate() {
    if (std::exchange(prewarmDue_, false)) {
        const float seconds = std::min(emission.lifetime.max, kLongestPrewarm);
        for (float time = 0; time < seconds; time += kPrewarmStep) Advance(kPrewarmStep);
    }
    const float seconds = motion.realTime ? Time::realDelta() : Time::delta();
    if (seconds > 0 && (playing_ || !particles_.empty())) Advance(seconds);
    EndIfSpent();
}

void ParticleEmitter::Advance(float seconds) {
    std::vector<Ref<Object>> struck;
    for (Particle& particle : particles_) Move(particle, seconds, struck);
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    // The dead have gone by now and left room under maxParticles. The newborn are not moved until
    // the next step.
    if (playing_) EmitDue(seconds);
    // Comes last because handlers may call Clear or Emit on this emitter, which must not happen
    // while the loop above walks the particles.
    Report(struck);
}

void ParticleEmitter::EmitDue(float seconds) {
    roundTime_ += seconds;
    if (roundTime_ < 0) return;
    if (std::exchange(burstDue_, false)) Emit(emission.burst);

    // Fractions carry over: at 25 a second and a step of 0.1 s, 2.5 are owed, 2 are born and 0.5
    // waits.
    owed_ += std::max(emission.rate, 0.0f) * seconds;
    // Beyond the most there may be, what is owed is not worth keeping.
    const float due = std::floor(std::min(owed_, static_cast<float>(emission.maxParticles)));
    // With 1000 owed and a limit of 300, the remainder of 700 is cut to 1, so a long frame causes
    // no flood later.
    owed_ = std::min(owed_ - due, 1.0f);
    Emit(static_cast<int>(due));

    if (roundTime_ < emission.duration) return;
    playing_ = emission.looping;
    burstDue_ = true;
    // A loop restarts at 0 and not at minus the delay, so the delay holds back the first round
    // alone. The burst armed above comes with the next step.
    roundTime_ = 0;
}

void ParticleEmitter::Emit(int count) {
    // With no room left the count is zero or less, and the loop does not run.
    count = std::min(count, emission.maxParticles - static_cast<int>(particles_.size()));
    for (int i = 0; i < count; ++i) particles_.push_back(NewParticle());
}

Particle ParticleEmitter::NewParticle() {
    Particle particle;
    for (int axis = 0; axis < 3; ++axis) particle.position[axis] = emission.box[axis] * (generator_.Value() - 0.5f);
    particle.position += generator_.InSphere() * emission.radius;
    particle.velocity = InCone(generator_, emission.direction, emission.spread);
    particle.velocity *= Draw(generator_, emission.speed);
    particle.lifetime = Draw(generator_, emission.lifetime);
    particle.size = Draw(generator_, emission.size);
    if (emission.spin.max > 0) {
        particle.spin = Draw(generator_, emission.spin);
        particle.spin *= Sign(generator_.Value() - 0.5f);
        particle.angle = generator_.Range(0.0f, 360.0f);
    }
    particle.axis = generator_.Direction();
    if (!look.palette.empty()) particle.color = generator_.Pick(look.palette);
    // Those that follow are converted each time they are drawn, so they move with the object; the
    // rest stay behind when it moves on.
    return motion.followsEmitter ? particle : ToWorld(particle);
}

Particle ParticleEmitter::ToWorld(Particle particle) const {
    particle.position = object().PointToWorld(particle.position);
    particle.velocity = object().rotation() * particle.velocity * scale();
    particle.size *= scale();
    return particle;
}

// The largest axis stands for all three, and its sign is dropped so that a mirrored object does
// not give negative sizes.
float ParticleEmitter::scale() const {
    const Vec3 scale = glm::abs(object().scale());
    return std::max({scale.x, scale.y, scale.z});
}

void ParticleEmitter::Move(Particle& particle, float seconds, std::vector<Ref<Object>>& struck) const {
    particle.age += seconds;
    particle.angle += particle.spin * seconds;
    particle.velocity.y -= motion.gravity * seconds;
    // Dividing keeps a long step from reversing the motion: a drag of 3 over 0.5 s leaves 1 / 2.5
    // of the velocity, where multiplying by 1 - 1.5 would turn it round.
    particle.velocity /= 1 + motion.drag * seconds;

    Vec3 step = particle.velocity * seconds;
    if (motion.sway > 0) {
        // The random axis doubles as each particle's own direction and phase.
        step += Flat(particle.axis) * (motion.sway * seconds * std::sin(particle.age * 3 + particle.axis.y * 10));
    }
    const Vec3 from = particle.position;
    particle.position += step;
    if (!motion.followsEmitter) Collide(particle, from, struck);
}

void ParticleEmitter::EndIfSpent() {
    // Only a started round earns an ending, so particles from a bare Emit on an idle emitter do
    // not switch off or destroy the object.
    if (!awaitingEnd_ || ending == Ending::Stay || IsAlive()) return;
    awaitingEnd_ = false;
    if (ending == Ending::Destroy) {
        Destroy(object());
    } else {
        object().SetActive(false);
    }
}

}  // namespace zv
