/*
 * Builds the weapons that fighters hold, the ball that guns fire, and the marks it leaves on
 * scenery. `BuildGunItem` makes the model and then adds either a gun or a melee weapon, with the
 * sounds, effects and alerts to match. A gun's figures come from a JSON catalogue, read first for
 * its class and then for the gun itself. `DescribeWeapon` wraps a finished item for the inventory.
 */
#include "content/templates/guns.h"

#include "content/effects/effects.h"
#include "content/guns/gun_models.h"
#include "content/templates/shared_template.h"
#include "engine/core/json.h"
#include "engine/effects/line.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/model.h"
#include "kit/actors/alert_sources.h"
#include "kit/common/layers.h"
#include "kit/health/hit_effect.h"
#include "kit/motor/character_effects.h"
#include "kit/motor/melee.h"
#include "kit/weapons/gun.h"
#include "kit/weapons/gun_companions.h"
#include "kit/weapons/laser.h"
#include "kit/weapons/projectile.h"

namespace zv::content {
namespace {

using namespace Kelvro;

/// Slow enough to be seen, fast enough not to need leading.
constexpr float kBallSpeed = 48;
constexpr float kMeleeDamage = 45;
/// A swing is more forgiving than the model is wide.
constexpr float kMeleeReach = 0.45f;
/// A sighting beam is a hair thinner at the far end, so that it reads as a ray and not as a rod.
constexpr float kBeamWidth = 0.02f, kBeamEndWidth = 0.012f;
constexpr Color kBeamColor = Rgb(0xff2d95);

// Loaded on first use and kept, so changes to the catalogue do not show until the program starts
// again.
const Json& Handling() {
    static const Json kHandling = Json::Load("catalogues/gun_handling.json");
    return kHandling;
}

bool IsMelee(WEAPONMESH kind) {
    return kind == WEAPONMESH::KNIFE || kind == WEAPONMESH::PAN;
}

/// A gun's class and then the gun itself are read with this, so either may leave out any field.
void ReadHandling(const Json& json, Gun& gun, GunSounds& sounds) {
    // A missing field leaves the value as it stands, so a gun's entry overrides its class, and the
    // class overrides the defaults of `Gun`. With a rate of 5 in the class and 8 in the gun's
    // entry, the gun ends at 8; with no rate of its own it stays at 5.
    json["type"].ReadIfPresent(gun.Type);
    json["rate"].ReadIfPresent(gun.Rate);
    json["magazine"].ReadIfPresent(gun.MagazineSize);
    json["spread"].ReadIfPresent(gun.Error);
    json["pellets"].ReadIfPresent(gun.BulletsPerShot);
    json["range"].ReadIfPresent(gun.Distance);
    json["damage"].ReadIfPresent(gun.Damage);
    json["kick"].ReadIfPresent(gun.Recoil.Vertical);
    json["sideKick"].ReadIfPresent(gun.Recoil.Horizontal);
    json["shake"].ReadIfPresent(gun.Recoil.ShakeIntensity);
    // Replaces the list, so a gun's own sound takes the place of its class's and is not added to
    // it.
    if (json["sound"].exists()) sounds.Fire = {LoadSound(json["sound"].As<std::string>())};
    if (json["scopeZoom"].exists()) {
        gun.Zoom = json["scopeZoom"].As<float>();
        gun.Scope = ui::Sprite::Picture("scope");
    }
    // Works one way only: `false` in a gun's entry does not undo a pump that its class has set.
    if (json["pump"].Or(false)) {
        gun.PumpAfterFire = true;
        gun.ReloadWithMagazines = false;
    }
    // Checked on both readings, so the class must already give valid numbers, together with the
    // defaults, before the gun's own entry is read.
    if (gun.Rate <= 0) json["rate"].Fail("a number above 0");
    if (gun.MagazineSize <= 0) json["magazine"].Fail("a number above 0");
}

/// The beam the gun lays from its muzzle to what it points at while its holder zooms.
void AddLaser(Object& item, const GunModel& model) {
    static const MaterialPtr kBeam =
        NewMaterial({.name = "Beam", .shading = Shading::Unlit, .blend = Blend::Alpha, .twoSided = true});
    const Ref<Object> beam = NewObject("Laser", model.muzzle);
    beam->SetLayer(item.layer());
    Line& line = *beam->Add<Line>();
    line.material = kBeam;
    line.startColor = line.endColor = kBeamColor;
    line.startWidth = kBeamWidth;
    line.endWidth = kBeamEndWidth;
    line.SetEnabled(false);
    // Needs the gun's final range, so the laser has to be added after the handling is read;
    // earlier, the beam would get the default length.
    beam->Add<Laser>()->MaxLength = item.Get<Gun>()->Distance;
}

void AddGun(Object& item, WEAPONMESH kind, const GunModel& model) {
    Gun& gun = *item.Add<Gun>();
    gun.weaponMesh = kind;
    gun.Name = item.name();
    gun.Aim = model.muzzle;
    gun.LeftHandDefault = model.leftGrip;
    gun.Bullet = BulletTemplate();

    GunSounds& sounds = *item.Add<GunSounds>();
    sounds.MagazineLoad = {LoadSound("reload")};
    sounds.BulletLoad = {LoadSound("loadShell")};
    sounds.Pump = {LoadSound("pump")};
    sounds.EmptyFire = {LoadSound("emptyClick")};

    const Json guns = Handling()["guns"];
    // A kind without an entry borrows the rifle's, so the catalogue must have one for RIFLE.
    const Json own = guns[guns[ToText(kind)].exists() ? ToText(kind) : ToText(WEAPONMESH::RIFLE)];
    ReadHandling(Handling()["classes"][own["class"].As<std::string>()], gun, sounds);
    ReadHandling(own, gun, sounds);
    // Starts with a full magazine, whose size is settled only after both readings.
    gun.LoadedBullets = gun.MagazineSize;
    if (own["laser"].Or(false)) AddLaser(item, model);

    item.Add<GunEffects>()->Fire = SharedTemplate("Muzzle puff", BuildMuzzlePuff);
    item.Add<GunAlerts>();
}

void AddMelee(Object& item, WEAPONMESH kind) {
    const Ref<SphereCollider> reach = item.Add<SphereCollider>(kMeleeReach, GunBounds(kind).centre());
    reach->SetTrigger(true);
    // Starts disabled, so that a weapon merely carried does not touch anything.
    reach->SetEnabled(false);
    Melee& melee = *item.Add<Melee>();
    // Knife and pan share type, damage and reach; what differs is where the sphere sits and the
    // sound of a hit.
    melee.Type = WeaponType::Machete;
    melee.Damage = kMeleeDamage;
    MeleeSounds& sounds = *item.Add<MeleeSounds>();
    sounds.Attack = {LoadSound("swing")};
    sounds.Hit = {LoadSound(kind == WEAPONMESH::KNIFE ? "knife" : "punch")};
    item.Add<MeleeEffects>()->Hit = SharedTemplate("Melee hit", [] { return BuildDustPuff(0.6f); });
    item.Add<MeleeAlerts>();
}

Ref<Object> BuildBullet() {
    const Ref<Object> bullet = BuildPaintBall();
    bullet->SetName("Bullet");
    Projectile& projectile = *bullet->Add<Projectile>();
    projectile.Speed = kBallSpeed;
    projectile.ball = bullet->Get<Model>();
    return bullet;
}

}  // namespace

Ref<Object> BulletTemplate() {
    return SharedTemplate("Bullet", BuildBullet);
}

Ref<Object> BuildGunItem(WEAPONMESH kind) {
    const Ref<Object> item = NewTemplate(std::string(ToText(kind)));
    item->SetLayer(Layers::kCharacterLayer);
    item->SetActive(false);
    const GunModel model = BuildGunModel(kind, item);
    // A melee weapon has no use for the muzzle and grip in `model`, so only guns receive it.
    IsMelee(kind) ? AddMelee(*item, kind) : AddGun(*item, kind, model);
    return item;
}

void AddPaintImpacts(Object& scenery) {
    scenery.Add<HitEffect>()->Bullet = SharedTemplate("Paint hit", BuildPaintHit);
    scenery.Add<HitSounds>()->Bullet = {LoadSound("splat1"), LoadSound("splat2"), LoadSound("splat3")};
}

// `item` should be built from the same `kind`, as `Arm` does; the icon and the melee flag come
// from `kind` alone and are not compared with the item.
WeaponDescription DescribeWeapon(WEAPONMESH kind, Ref<Object> item) {
    WeaponDescription weapon;
    weapon.weaponMesh = kind;
    weapon.RightItem = item;
    weapon.isMelleWeapon = IsMelee(kind);
    weapon.weaponIcon = ui::Sprite::FromTexture(GunIcon(kind));
    return weapon;
}

}  // namespace zv::content
