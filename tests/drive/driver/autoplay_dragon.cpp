// The way to fight the dragon: shoot while it is quiet, and duck when it is about to fire.

#include "drive/driver/autoplay.h"
#include "engine/animation/animator.h"
#include "foundation/modes/mode_manager.h"
#include "modes/dragon/dragon_parts.h"

namespace zv::drive {
namespace {

/// How much of the three seconds' warning it spends shooting.
constexpr float kNerveSeconds = 2;

class DragonSlayer : public PlayStyle {
public:
    bool Suits() const override { return IsDragonLevelRunning(); }

    void Play(Thumbs& thumbs, Object&) override {
        const Object& dragon = *DragonMode::LevelDragon();
        if (!dragon.active()) return;
        if (!dragon.Get<DragonMode::AttackIndicatorController>()->indicator->active()) calmAt_ = Time::now();
        const Vec3 mark = dragon.FindDescendant("Spine5")->position();
        const Animator& animator = *dragon.Get<Animator>();
        const bool isSafe = !animator.GetBool("fire") && !animator.GetBool("hide") && animator.stateName() != "Rise";
        if (isSafe && Time::now() - calmAt_ < kNerveSeconds) return ShootAt(thumbs, mark);
        thumbs.Tap("Reload");
    }

private:
    float calmAt_ = 0;
};

}  // namespace

std::unique_ptr<PlayStyle> MakeDragonSlayer() {
    return std::make_unique<DragonSlayer>();
}

}  // namespace zv::drive
