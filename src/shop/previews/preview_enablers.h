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

/// The object of the first pack with that key. Every key that is asked for must be in the set.
template <class Pack, class Key>
Ref<Object> PreviewOf(const std::vector<Pack>& packs, Key target) {
    for (const auto& [key, preview] : packs) {
        if (key == target) return preview;
    }
    return {};
}

template <class Pack, class Key>
void ShowOnly(const std::vector<Pack>& packs, Key target) {
    for (const auto& [key, preview] : packs) preview->SetActive(false);
    PreviewOf(packs, target)->SetActive(true);
}

/// Shows one gun of a set at a time, and remembers which was last shown or hidden.
template <class Pack, class Key>
class WeaponEnabler : public Component {
public:
    std::vector<Pack> weaponUIPacks;
    Key lastTargetMesh{};

    void EnableWeapon(Key target) { ShowOnly(weaponUIPacks, lastTargetMesh = target); }
    void DisableWeapon(Key target) { GetWeapon(lastTargetMesh = target)->SetActive(false); }
    Ref<Object> GetWeapon(Key target) const { return PreviewOf(weaponUIPacks, target); }
    void SetLastTargetWeaponActiveState(bool state) { GetWeapon(lastTargetMesh)->SetActive(state); }
    bool IsLastTargetWeaponActive() const { return GetWeapon(lastTargetMesh)->active(); }

    std::vector<Key> GetAllAvailableWeaponsTypes() const {
        std::vector<Key> keys;
        for (const auto& [key, preview] : weaponUIPacks) keys.push_back(key);
        return keys;
    }
};

/// A set of gun models.
class WeaponMeshEnabler : public Behaviour<WeaponMeshEnabler, WeaponEnabler<WeaponUIPack, WEAPONMESH>> {
public:
    /// Shows the gun's model in its showroom material.
    void ShowWeapon(const Weapons::ShootingWeapon& weapon);
};

/// A set of gun pictures.
class WeaponAvatarEnabler : public Behaviour<WeaponAvatarEnabler, WeaponEnabler<WeaponAvatarPack, WeaponPrefName>> {};

/// The same for a set of character models.
class CharacterEnabler : public Behaviour<CharacterEnabler> {
public:
    /// The trigger that a model's animator answers with its party piece.
    static constexpr std::string_view kUnlockTrigger = "Unlock";

    std::vector<CharacterUIPack> characterUIPacks;
    CharacterName lastTargetMesh = CharacterName::JAMES;

    void EnableCharacter(CharacterName target) { ShowOnly(characterUIPacks, lastTargetMesh = target); }
    void DisableCharacter(CharacterName target) { GetCharacter(lastTargetMesh = target)->SetActive(false); }
    Ref<Object> GetCharacter(CharacterName target) const { return PreviewOf(characterUIPacks, target); }
    void SetLastTargetCharacterActiveState(bool state) { GetCharacter(lastTargetMesh)->SetActive(state); }
    bool IsLastTargetCharacterActive() const { return GetCharacter(lastTargetMesh)->active(); }
    void StartUnlockAnimation();
};

}  // namespace zv::VantorUI
