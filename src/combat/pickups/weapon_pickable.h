#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/render/resources.h"

namespace zv {
class Model;
}

namespace zv::Pickables {

enum class WeaponKind { RIFLE, SNIPER, PISTOL, SHOTGUN };

/// One look of the weapon pickup.
struct WeaponPickPack {
    WeaponKind weaponKind = WeaponKind::RIFLE;
    Ref<Object> holder;
    std::vector<Ref<Model>> renderers;
    TexturePtr weaponTexture;
};

/// A shiny gun that lies about for a while. It is a trophy: the player who takes it keeps the gun in hand.
class WeaponPickable : public Behaviour<WeaponPickable> {
public:
    /// The first shows only when there is no other.
    std::vector<WeaponPickPack> weapons;
    int currentWeaponIndex = 0;
    /// Seconds that it stays.
    float time = 20;
    /// The sphere map that makes it shine.
    TexturePtr mateliic;
    /// Raised when the player takes it.
    Event<> taken;

private:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;

    bool isTaken_ = false;
};

/// On the player: the carried guns' models by kind, which can be given a pickup's finish.
class PlayerWeaponPickable : public Behaviour<PlayerWeaponPickable> {
public:
    std::vector<Ref<Model>> pistol, rifle, shotgun, sniper;

    /// A pickup changes nothing about the gun in hand.
    void updateWeapon(const WeaponPickPack& /*target*/, const TexturePtr& /*mateliic*/) {}
    void setupTexture(const WeaponPickPack& target, const TexturePtr& mateliic);
    std::vector<Ref<Model>>& ModelsOf(WeaponKind kind);
};

/// A placed pickup that offers a weapon for an advert.
class WeaponPickableAD : public Behaviour<WeaponPickableAD> {
public:
    bool shouldDestroyAfterTime = false;
    float time = 20;
    std::string playerTag = "Player";
    /// Lends the weapon instead of unlocking it.
    bool unlockOnTrail = true;
    /// Wire the offer to this, and its acceptance to `Listener_UnlockSelectedWeapon`.
    Event<> onPlayerHitMe;

    void Listener_UnlockSelectedWeapon();

private:
    void OnEnable() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace zv::Pickables
