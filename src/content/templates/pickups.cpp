/*
 * Assembles the things a player finds on the ground: three floating pickups and a barrel. A pickup
 * is a root that stays put, with the trigger, the ring and the game components, and a child prize
 * that floats and carries the models. The builders load sounds up front and join components by
 * wiring one's event to another's listener. Effects that many copies point at go through
 * `SharedTemplate`, so a later build in the same scene finds the template that an earlier one
 * defined.
 */
#include "content/templates/pickups.h"

#include "combat/enemies/blast_look_at.h"
#include "combat/pickups/explosive_barrel.h"
#include "combat/pickups/health_kit.h"
#include "combat/pickups/weapon_pickable.h"
#include "content/effects/effects.h"
#include "content/guns/gun_models.h"
#include "content/props/props.h"
#include "content/templates/guns.h"
#include "content/templates/shared_template.h"
#include "engine/core/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/model.h"
#include "engine/render/texture.h"
#include "foundation/audio/sound_components.h"
#include "foundation/audio/sound_manager.h"
#include "foundation/effects/transitions.h"
#include "kit/common/layers.h"
#include "services/adverts/rewarded_ad_counter.h"

namespace zv::content {
namespace {

using namespace Pickables;

constexpr float kFloatHeight = 0.85f;
constexpr float kReach = 0.9f;
constexpr float kHealPercentage = 25;
constexpr float kGunScale = 1.35f;
constexpr Color kPrizeGold = Rgb(0xffd23d);
constexpr Vec3 kBarrelSize{0.8f, 1.1f, 0.8f};
constexpr float kRingStartScale = 0.2f;

/// Pops up from the ground, then turns and bobs.
class Floating : public Behaviour<Floating> {
public:
    static constexpr float kPopSeconds = 0.4f;

private:
    static constexpr float kDegreesPerSecond = 110;
    static constexpr float kBob = 0.08f;

    // Pose and scale are worked out afresh from the age in each update, so anything else that sets
    // them on this object is overwritten.
    void OnUpdate() override {
        age_ += Time::delta();
        // The ratio keeps growing past 1 after the pop, so the resting height relies on `Eased`
        // holding its end value. `OutBack` overshoots before it settles, which lifts and swells
        // the prize a little too far for a moment.
        const float risen = Eased(Ease::OutBack, age_ / kPopSeconds);
        // The floor keeps the scale from being zero at the start, since a zero scale has no
        // inverse.
        object().SetLocalScale(Vec3(std::max(risen, 0.01f)));
        // At rest the height swings between 0.77 and 0.93, and a full turn takes about 3.3
        // seconds.
        object().SetLocalPose(kUp * (kFloatHeight * risen + kBob * std::sin(3 * age_)),
                              Euler(0, kDegreesPerSecond * age_, 0));
    }

    float age_ = 0;
};

struct Pickup {
    Ref<Object> root;
    /// What floats over the ring.
    Ref<Object> prize;
};

Pickup NewPickup(std::string name, Color color) {
    const Ref<Object> root = NewTemplate(std::move(name));
    root->SetLayer(Kelvro::Layers::kZonesLayer);
    // The trigger sits on the root, so it doesn't bob with the prize. Centred at 0.85 with a reach
    // of 0.9, it just touches the ground.
    root->Add<SphereCollider>(kReach, kUp * kFloatHeight)->SetTrigger(true);
    BuildPickupRingModel(root, color);
    // The ring springs open as the prize rises.
    TransitionJelly& spring = *root->Add<TransitionJelly>();
    spring.from = Vec3(kRingStartScale);
    spring.to = Vec3(1);
    // Taken from the prize's pop, so the two stay in step if that time changes.
    spring.duration = Floating::kPopSeconds;
    spring.easing = EaseType::EaseOutQuad;
    // `Floating` needs an object of its own: on the root it would overwrite the place where the
    // pickup was put.
    const Ref<Object> prize = NewObject("Prize", root);
    prize->Add<Floating>();
    BuildSparkles()->SetParent(prize, Keep::LocalPose);
    return {root, prize};
}

GunModel ShowGun(WEAPONMESH kind, Ref<Object> prize) {
    const GunModel gun = BuildGunModel(kind, prize);
    gun.root->SetLocalScale(Vec3(kGunScale));
    // Puts the middle of the gun, not its origin, on the axis the prize turns about. The offset is
    // scaled too, because it is in the prize's units: a centre 0.2 forward needs a shift of 0.27
    // back.
    gun.root->SetLocalPosition(-GunBounds(kind).centre() * kGunScale);
    return gun;
}

}  // namespace

Ref<Object> BuildHealthKit() {
    const Pickup pickup = NewPickup("Health kit", kPaintLime);
    BuildHealthKitModel(pickup.prize);
    HealthKit& kit = *pickup.root->Add<HealthKit>();
    kit.percentage = kHealPercentage;
    kit.healVFx = SharedTemplate("Healing", [] { return RemovedAfterPlaying(BuildHeal()); });
    kit.healSFX = LoadSound("heal");
    return pickup.root;
}

Ref<Object> BuildWeaponPickup() {
    constexpr std::pair<WeaponKind, WEAPONMESH> kVariants[] = {{WeaponKind::RIFLE, WEAPONMESH::RIFLE},
                                                               {WeaponKind::RIFLE, WEAPONMESH::AK47},
                                                               {WeaponKind::SNIPER, WEAPONMESH::SNIPER},
                                                               {WeaponKind::PISTOL, WEAPONMESH::TOYGUN},
                                                               {WeaponKind::SHOTGUN, WEAPONMESH::SHOTGUN}};
    const Pickup pickup = NewPickup("Weapon pickup", kPrizeGold);
    WeaponPickable& pickable = *pickup.root->Add<WeaponPickable>();
    pickable.mateliic = Texture::Load("polish");
    // The variants all hang under the one prize, centred on the same point. Each entry keeps its
    // own gun, model and skin, and two meshes may share a kind, as the rifles do.
    for (const auto& [kind, mesh] : kVariants) {
        const Ref<Object> gun = ShowGun(mesh, pickup.prize).root;
        pickable.weapons.push_back({kind, gun, {gun->Get<Model>()}, GunSkin(mesh)});
    }
    pickable.taken.Wire({pickup.root, [chime = LoadSound("pickup")] { SoundManager::playsound(chime); }});
    return pickup.root;
}

Ref<Object> BuildAdvertPickup() {
    const Pickup pickup = NewPickup("Advert pickup", kPaintMagenta);
    ShowGun(WEAPONMESH::LASERRIFLE, pickup.prize);
    // The two components drive each other: touching the offer calls the advert's listener, and the
    // advert's completion event calls back to unlock the gun. Both must exist before either is
    // wired.
    const Ref<WeaponPickableAD> offer = pickup.root->Add<WeaponPickableAD>();
    const Ref<RewardedAdCounter> advert = pickup.root->Add<RewardedAdCounter>();
    advert->maxAds = 1;
    advert->savePrefAsWell = false;
    advert->RW_State = AdsRewards::RandomWeaponPickUp;
    advert->isCurrentMenuHUD = true;
    offer->onPlayerHitMe.Wire(HANDLER(advert, Listener_OnWachAnAd));
    advert->onAll_RW_Watched.Wire(HANDLER(offer, Listener_UnlockSelectedWeapon));
    return pickup.root;
}

Ref<Object> BuildBarrel() {
    const Ref<Object> barrel = NewTemplate("Barrel");
    barrel->SetTag(std::string(kExplosiveTag));
    // Only the sign turns to the ground under the player, about the drum's axis. The drum, the same from every side,
    // stays still, so that its shadow is drawn once with the scenery's and not again each time the sign turns.
    BuildBarrelModel(barrel)->FindChild("Sign")->Add<Vantor::BlastLookAt>();
    // Raised by half its height, so that the box stands on the ground, from 0 to 1.1.
    barrel->Add<BoxCollider>(kBarrelSize, kUp * (kBarrelSize.y / 2));
    AddPaintImpacts(*barrel);
    ExplosiveBarrel& explosive = *barrel->Add<ExplosiveBarrel>();
    // The blast is shared by name, so the barrel that first defines it settles the radius for the
    // scene. A barrel with another radius would need another template name. The radius is copied
    // into the builder, which therefore holds no reference to this component.
    explosive.Explosion = SharedTemplate("Barrel blast", [radius = explosive.ExplosionRadius] {
        const Ref<Object> blast = RemovedAfterPlaying(BuildExplosion(radius));
        blast->Add<SoundsPlayer>()->onEnableSound = LoadSound("explosion");
        return blast;
    });
    return barrel;
}

}  // namespace zv::content
