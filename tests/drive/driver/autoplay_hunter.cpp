// The way to play any level on foot.

#include "combat/pickups/health_kit.h"
#include "drive/driver/autoplay.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "kit/actors/actor.h"
#include "kit/common/layers.h"

namespace zv::drive {
namespace {

using namespace Kelvro;

// Shares of a fighter's height.
constexpr float kChest = 0.62f;
constexpr float kHead = 0.95f;
/// How far off its mark the crosshair may be, in metres, for the trigger to be held.
constexpr float kAimSlack = 0.55f;
constexpr float kCornerReached = 0.35f;
constexpr float kEyeHeight = 1.7f;

/// It closes in to this distance, and then sidesteps to and fro.
constexpr float kFightingRange = 13;
/// Nearer than this, the crosshair cannot be brought to bear from over the shoulder.
constexpr float kElbowRoom = 2;
constexpr float kSidestepSeconds = 1.4f;
/// After this long without a hit, something is in the gun's way.
constexpr float kPatienceSeconds = 2;
constexpr float kWantsHealthBelow = 0.6f;

/// Less than this many metres in this many seconds is being stuck.
constexpr float kLeastProgress = 0.5f;
constexpr float kProgressSeconds = 1.2f;
constexpr float kWriggleSeconds = 0.5f;

class Hunter : public PlayStyle {
public:
    bool Suits() const override { return true; }

    void Play(Thumbs& thumbs, Object& player) override {
        const std::vector<Ref<Object>> enemies = EnemiesOf(player);
        if (enemies.empty()) return;
        const std::optional<Vec3> mark = ChooseTarget(enemies);
        if (mark) ShootAt(thumbs, *mark);

        const float distance = Distance(player.position(), target_->position());
        if (mark && distance < kElbowRoom) return thumbs.Walk(player.position() - target_->position());
        const bool isInRange = distance < kFightingRange;
        const std::optional<Vec3> kit = WantedHealthKit(player);
        if (mark && isInRange && IsLandingHits() && !kit) return Sidestep(thumbs, player);

        const Vec3 corner = WalkTo(thumbs, player, kit.value_or(target_->position()));
        const Vec3 way = Normalized(Flat(corner - player.position()));
        if (!mark) thumbs.AimAt(player.position() + kUp * kEyeHeight + way * kFightingRange);
        WriggleIfStuck(thumbs, player, way);
    }

private:
    /// Keeps to an enemy for as long as it shows; else takes the nearest that does, else stays on its trail.
    std::optional<Vec3> ChooseTarget(std::vector<Ref<Object>> enemies) {
        const Ref<Object> nearest = enemies.front();
        std::ranges::stable_partition(enemies, [this](const Ref<Object>& enemy) { return enemy == target_; });
        for (const Ref<Object>& enemy : enemies) {
            if (const std::optional<Vec3> mark = ExposedPoint(*enemy)) {
                target_ = enemy;
                return mark;
            }
        }
        // Changing to whoever is nearest as the crow flies would dither for ever in a maze.
        if (enemies.front() != target_) target_ = nearest;
        return {};
    }

    bool IsLandingHits() {
        const float health = target_->Get<Actor>()->Health();
        if (std::exchange(targetHealth_, health) != health) lastHitAt_ = Time::now();
        return Time::now() - lastHitAt_ < kPatienceSeconds;
    }

    static std::optional<Vec3> WantedHealthKit(const Object& player) {
        if (player.Get<Actor>()->HealthFraction() >= kWantsHealthBelow) return {};
        const auto kit = Find<Pickables::HealthKit>();
        return kit ? std::optional(kit->object().position()) : std::nullopt;
    }

    void Sidestep(Thumbs& thumbs, const Object& player) {
        thumbs.Tilt({Repeat(Time::now(), 2 * kSidestepSeconds) < kSidestepSeconds ? 1 : -1, 0});
        NoteProgress(player);
    }

    void WriggleIfStuck(Thumbs& thumbs, const Object& player, Vec3 way) {
        if (Distance(player.position(), progressPlace_) > kLeastProgress) NoteProgress(player);
        if (Time::now() - progressAt_ > kProgressSeconds) {
            NoteProgress(player);
            wrigglesUntil_ = Time::now() + kWriggleSeconds;
            wriggleAngle_ = -wriggleAngle_;
        }
        if (Time::now() < wrigglesUntil_) thumbs.Walk(AngleAxis(wriggleAngle_, kUp) * way);
    }

    void NoteProgress(const Object& player) {
        progressPlace_ = player.position();
        progressAt_ = Time::now();
    }

    Ref<Object> target_;
    float targetHealth_ = 0;
    float lastHitAt_ = 0;
    Vec3 progressPlace_{kInfinity};
    float progressAt_ = 0;
    float wrigglesUntil_ = 0;
    float wriggleAngle_ = 100;
};

}  // namespace

std::unique_ptr<PlayStyle> MakeHunter() {
    return std::make_unique<Hunter>();
}

std::vector<Ref<Object>> EnemiesOf(const Object& player) {
    std::vector<Ref<Object>> enemies;
    for (const Ref<Actor>& actor : FindAll<Actor>()) {
        if (actor->Side != kPlayerSide && actor->IsAlive()) enemies.push_back(actor->object());
    }
    std::ranges::stable_sort(enemies, {},
                             [&](const Ref<Object>& enemy) { return Distance(enemy->position(), player.position()); });
    return enemies;
}

std::optional<Vec3> ExposedPoint(const Object& enemy) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return {};
    for (const float height : {kChest, kHead}) {
        const Vec3 point = enemy.position() + enemy.Get<Actor>()->RelativeTopPosition() * height;
        if (!CastLine(camera->object().position(), point, Layers::Geometry)) return point;
    }
    return {};
}

void ShootAt(Thumbs& thumbs, Vec3 point) {
    const Ref<Camera> camera = Camera::Main();
    if (camera && Radians(thumbs.AimAt(point)) * Distance(camera->object().position(), point) < kAimSlack) {
        thumbs.Hold("Fire");
    }
}

Vec3 WalkTo(Thumbs& thumbs, const Object& player, Vec3 goal) {
    NavPath path;
    FindPath(path, player.position(), goal);
    const auto ahead = std::ranges::find_if(
        path.corners, [&](Vec3 corner) { return Length(Flat(corner - player.position())) > kCornerReached; });
    const Vec3 corner = ahead == path.corners.end() ? goal : *ahead;
    thumbs.Walk(corner - player.position());
    return corner;
}

}  // namespace zv::drive
