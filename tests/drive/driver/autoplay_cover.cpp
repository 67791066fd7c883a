// The way to play a cover level: stay down, line up a rival, and come up only to fire.

#include "drive/driver/autoplay.h"
#include "foundation/modes/mode_manager.h"

namespace zv::drive {
namespace {

class Sniper : public PlayStyle {
public:
    bool Suits() const override { return IsRunning(ModeKind::Cover) && !IsDragonLevelRunning(); }

    void Play(Thumbs& thumbs, Object& player) override {
        std::vector<Ref<Object>> enemies = EnemiesOf(player);
        std::ranges::stable_partition(enemies, [this](const Ref<Object>& enemy) { return enemy == target_; });
        for (const Ref<Object>& enemy : enemies) {
            const std::optional<Vec3> mark = ExposedPoint(*enemy);
            if (!mark) continue;
            target_ = enemy;
            return ShootAt(thumbs, *mark);
        }
        // Turning towards a rival also swings the camera out from behind a tall cover.
        if (!enemies.empty()) thumbs.AimAt(enemies.front()->position() + kUp);
    }

private:
    Ref<Object> target_;
};

}  // namespace

std::unique_ptr<PlayStyle> MakeSniper() {
    return std::make_unique<Sniper>();
}

}  // namespace zv::drive
