#pragma once

#include <vector>

#include "engine/render/drawable.h"

namespace zv {

/// A value drawn afresh for each particle.
struct Between {
    constexpr Between(float value = 0) : min(value), max(value) {}
    constexpr Between(float min, float max) : min(min), max(max) {}

    float min;
    float max;
};

struct Particle {
    /// In the world, or in the emitter's space if its particles follow it.
    Vec3 position;
    Vec3 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 1;
    float angle = 0;
    float spin = 0;
    /// What a tumbling particle spins about.
    Vec3 axis = kForward;
    Color color = kWhite;
};

/// When, where and how particles are born. Lengths and speeds grow with the object's scale.
struct Emission {
    /// Born together at the start of each round.
    int burst = 0;
    /// Born each second while the round lasts.
    float rate = 0;
    float duration = 1;
    float delay = 0;
    bool looping = false;
    /// Starts as if it had been running for one lifetime: weather.
    bool prewarm = false;
    int maxParticles = 300;
    /// They start within this box plus this ball round the object.
    Vec3 box;
    float radius = 0;
    /// In the object's space, and the half angle of the cone round it; 180 is every way.
    Vec3 direction = kForward;
    float spread = 0;
    Between speed = 0;
    Between lifetime = 1;
    Between size = 0.2f;
    /// Degrees a second, either way round. Spinning particles also start at any angle.
    Between spin = 0;
};

struct ParticleMotion {
    /// Downwards, in m/s²; negative rises.
    float gravity = 0;
    /// The share of its speed that a particle would lose in a second.
    float drag = 0;
    /// Drifts from side to side at up to this speed.
    float sway = 0;
    bool followsEmitter = false;
    /// Runs on while the game is paused.
    bool realTime = false;
};

struct ParticleLook {
    enum class Facing {
        Camera,
        /// Drawn out along its motion by `stretch`.
        Motion,
        /// Across the emitter's direction: rings on the ground.
        Direction,
        Tumbling
    };

    /// None: a square showing `region` of the material's texture.
    MeshPtr mesh;
    Rect region{{0, 0}, {1, 1}};
    Facing facing = Facing::Camera;
    /// Seconds of travel added to its length.
    float stretch = 0;
    /// Each particle takes one.
    std::vector<Color> palette{kWhite};
    /// Both multiply, and are spread evenly over the particle's life.
    std::vector<Color> colorOverLife{kWhite};
    std::vector<float> sizeOverLife{1};
};

struct ParticleCollisions {
    /// Solid colliders on these layers stop particles that do not follow their emitter. Each frame a struck object (and
    /// its body's) gets one `OnParticleCollision` with the emitter's object, and the emitter's object one with it.
    LayerMask layers = 0;
    /// Particles pass through the colliders of this tree; by default the emitter's own.
    Ref<Object> owner;
    /// Each is a plane through the object that turns back particles coming down onto its +y side. They report nothing.
    std::vector<Ref<Object>> planes;
    /// How far from its object a plane extends.
    float planeReach = kInfinity;
    /// The share of its speed into the surface that a particle gets back.
    float bounce = 0.2f;
    /// The share of its lifetime that a collision costs; 1 ends it.
    float lifeLoss = 0;
};

/// Makes, moves and shows particles. An effect is a tree of these; `Play`, `Stop` and `Clear` reach those below too.
/// It draws on a generator of its own, so effects never disturb the game's random numbers.
class ParticleEmitter : public Behaviour<ParticleEmitter, Drawable> {
public:
    static constexpr int kUpdateOrder = 1000;

    /// What becomes of the object once this emitter and those below it have run out.
    enum class Ending { Stay, SwitchOff, Destroy };

    /// Starts a round; a loop that is already playing carries on.
    void Play();
    /// Live particles live on.
    void Stop();
    void Clear();
    void Emit(int count);

    bool playing() const { return playing_; }
    /// Playing or still showing particles, here or below.
    bool IsAlive() const;
    /// The live ones, to read or to move.
    std::vector<Particle>& particles() { return particles_; }

    void Submit(DrawList& list) const override;

    Emission emission;
    ParticleMotion motion;
    ParticleLook look;
    ParticleCollisions collisions;
    bool playOnEnable = true;
    Ending ending = Ending::Stay;

private:
    void OnEnable() override;
    void OnLateUpdate() override;
    void OnDisable() override;

    void StartRound();
    void Advance(float seconds);
    void EmitDue(float seconds);
    Particle NewParticle();
    void Move(Particle& particle, float seconds, std::vector<Ref<Object>>& struck) const;
    void Collide(Particle& particle, Vec3 from, std::vector<Ref<Object>>& struck) const;
    bool IsOwn(const Object& other) const;
    void Report(const std::vector<Ref<Object>>& struck);
    void EndIfSpent();
    float scale() const;
    Particle ToWorld(Particle particle) const;

    std::vector<Particle> particles_;
    Generator generator_;
    bool playing_ = false;
    bool burstDue_ = false;
    bool prewarmDue_ = false;
    bool awaitingEnd_ = false;
    float roundTime_ = 0;
    float owed_ = 0;
};

}  // namespace zv
