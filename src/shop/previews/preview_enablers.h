#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/core/behaviour.h"
#include "foundation/catalogue/character_kinds.h"
#include "foundation/catalogue/weapon_kinds.h"

namespace zv::Weapons {
struct ShootingWeapon;
}

namespace zv::VantorUI {

/// Builds what its object shows when that is first switched on, so that a showroom of thirty models opens at once.
class LazyPreview : public Behaviour<LazyPreview> {
public:
    /// Returns a template, which becomes the object's child.
    std::function<Ref<Object>()> build;

private:
    void OnCreate() override { build()->SetParent(object(), Keep::LocalPose); }
};

struct WeaponUIPack {
    WEAPONMESH weaponMesh{};
    Ref<Object> weapon;
};

struct CharacterUIPack {
    CharacterName characterState{};
    Ref<Object> character;
};

struct WeaponAvatarPack {
    WeaponPrefName prefName{};
    Ref<Object> weapon;
};

/// Shows one object of a set at a time, and remembers which was last shown or hidden. A pack is a key and an object;
/// every key that is asked for must be in the set.
template <class Pack, class Key>
class PreviewEnabler : public Component {
public:
    std::vector<Pack> packs;
    Key lastTarget{};

protected:
    explicit PreviewEnabler(Key first = {}) : lastTarget(first) {}

    void Enable(Key target) {
        for (const auto& [key, model] : packs) model->SetActive(false);
        Switch(target, true);
    }

    void Switch(Key target, bool on) {
        lastTarget = target;
        Get(target)->SetActive(on);
    }

    Ref<Object> Get(Key target) const {
        for (const auto& [key, model] : packs) {
            if (key == target) return model;
        }
        return {};
    }

    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        for (const auto& [key, model] : packs) keys.push_back(key);
        return keys;
    }
};

template <class Pack, class Key>
class WeaponEnabler : public PreviewEnabler<Pack, Key> {
public:
    void EnableWeapon(Key target) { this->Enable(target); }
    void DisableWeapon(Key target) { this->Switch(target, false); }
    Ref<Object> GetWeapon(Key target) const { return this->Get(target); }
    void SetLastTargetWeaponActiveState(bool state) { this->Switch(this->lastTarget, state); }
    bool IsLastTargetWeaponActive() const { return this->Get(this->lastTarget)->active(); }
    std::vector<Key> GetAllAvailableWeaponsTypes() const { return this->Keys(); }
};

/// A set of gun models.
class WeaponMeshEnabler : public Behaviour<WeaponMeshEnabler, WeaponEnabler<WeaponUIPack, WEAPONMESH>> {
public:
    /// Shows the gun's model in its showroom material.
    void ShowWeapon(const Weapons::ShootingWeapon& weapon);
};

/// A set of gun pictures.
class WeaponAvatarEnabler : public Behaviour<WeaponAvatarEnabler, WeaponEnabler<WeaponAvatarPack, WeaponPrefName>> {};

/// A set of character models.
class CharacterEnabler : public Behaviour<CharacterEnabler, PreviewEnabler<CharacterUIPack, CharacterName>> {
public:
    /// The trigger that a model's animator answers with its party piece.
    static constexpr std::string_view kUnlockTrigger = "Unlock";

    CharacterEnabler() : Behaviour(CharacterName::JAMES) {}

    void EnableCharacter(CharacterName target) { Enable(target); }
    void DisableCharacter(CharacterName target) { Switch(target, false); }
    Ref<Object> GetCharacter(CharacterName target) const { return Get(target); }
    void SetLastTargetCharacterActiveState(bool state) { Switch(lastTarget, state); }
    bool IsLastTargetCharacterActive() const { return Get(lastTarget)->active(); }
    void StartUnlockAnimation();
};

}  // namespace zv::VantorUI
