/*
 * Adds to a fired ball its paint, its effect on barrels and its random splat. Each part prepares
 * itself when the bullet is switched on; the paint and barrel parts then poll the projectile every
 * frame and act once it has arrived. The painting is done by the `SurfacePainter` on the same
 * object, which is merely switched on and off here.
 */
#include "combat/bullets/bullet_add_ons.h"

#include "combat/pickups/explosive_barrel.h"
#include "engine/platform/preferences.h"
#include "foundation/modes/mode_manager.h"
#include "foundation/settings/game_constants.h"
#include "kit/weapons/projectile.h"

namespace zv::Vantor {
namespace {

using Kelvro::Projectile;

constexpr std::string_view kPaintSkipKey = "PAINTSKIP";

// A splat's size, of which the decal's scale is a fixed part.
constexpr float kEnemySplat = 0.3f;
constexpr float kPlayerSplat = 0.4f;
constexpr float kCoverSplat = 1.1f;
constexpr float kDragonSplat = 1.3f;
// For example, a player's splat of 0.4 gives a decal scale of 0.33, and a dragon level's 1.3 gives
// 1.08.
constexpr float kSplatToScale = 1 / 1.2f;

constexpr float kBarrelLingerSeconds = 0.1f;

// The turn is kept in the preferences and flips with each call. With nothing stored, the first
// call returns true and stores 1, the second returns false and stores 0. A low-end device leaves
// the turn untouched.
bool TakeTurnToPaint() {
    if (GameConstants::isDeviceLowEnd()) return false;
    const bool isDue = Preferences::GetInt(kPaintSkipKey, 0) == 0;
    Preferences::SetInt(kPaintSkipKey, isDue ? 1 : 0);
    return isDue;
}

float SplatSize(bool isByPlayer) {
    if (IsDragonLevelRunning()) return kDragonSplat;
    if (!isByPlayer) return kEnemySplat;
    return IsRunning(ModeKind::Cover) ? kCoverSplat : kPlayerSplat;
}

}  // namespace

void PaintBullet::OnEnable() {
    // The turn is asked for first, so it also advances in dragon levels, where the answer does not
    // matter.
    shouldApplyPaint = TakeTurnToPaint() || IsDragonLevelRunning();
    canApplyPaint = true;
    projectile_ = object().Get<Projectile>();
    if (const Ref<PaintDecal> decal = object().Get<PaintDecal>()) {
        decal->scale = Vec3(SplatSize(projectile_ && projectile_->Hit.isByPlayer) * kSplatToScale);
    }
}

void PaintBullet::OnUpdate() {
    if (shouldApplyPaint && canApplyPaint && projectile_ && projectile_->HasArrived()) applyPaint();
}

// A painter that was left on would paint the muzzle when the bullet is next fired.
void PaintBullet::OnDisable() {
    if (const Ref<SurfacePainter> painter = object().Get<SurfacePainter>()) painter->SetEnabled(false);
}

void PaintBullet::applyPaint() {
    canApplyPaint = false;
    if (const Ref<SurfacePainter> painter = object().Get<SurfacePainter>()) painter->SetEnabled(true);
}

void ExplosiveBullet::OnEnable() {
    projectile_ = object().Get<Projectile>();
    isExplosiveMaterial = projectile_ && projectile_->Target && projectile_->Target->tag() == Pickables::kExplosiveTag;
}

void ExplosiveBullet::OnUpdate() {
    if (!isExplosiveMaterial || !projectile_->HasArrived() || !projectile_->Target) return;
    // Cleared before the explosion, so later frames do not set the barrel off again while it
    // lingers.
    isExplosiveMaterial = false;
    const Ref<Object> target = projectile_->Target;
    if (const auto barrel = target->Get<Pickables::ExplosiveBarrel>()) barrel->explode(projectile_->Hit.isByPlayer);
    Destroy(target, kBarrelLingerSeconds);
}

void PaintShufller::OnEnable() {
    // Without sprites the decal keeps the splat it has.
    if (RandomSprites.empty()) return;
    Decal = RandomSprites[Random().Range(0, static_cast<int>(RandomSprites.size()) - 1)];
    if (const Ref<PaintDecal> decal = object().Get<PaintDecal>()) decal->splat = Decal;
}

}  // namespace zv::Vantor
