/*
 * Compares weapons and finds the components of their items. Nothing is cached: each call searches
 * the item again, so a swapped item shows at once, and an empty item gives an empty result.
 */
#include "kit/weapons/weapon_description.h"

#include "kit/motor/melee.h"
#include "kit/motor/tool.h"
#include "kit/weapons/base_gun.h"

namespace zv::Kelvro {
namespace {

// Searches the item itself and not its children.
template <class T>
Ref<T> On(const Ref<Object>& item) {
    return item ? item->Get<T>() : nullptr;
}

// Searches the item and everything below it, even parts that are switched off.
template <class T>
Ref<T> Within(const Ref<Object>& item) {
    return item ? item->GetInTree<T>(Inactive::Include) : nullptr;
}

}  // namespace

// Compares the objects only; the icon, mesh and handling flags play no part.
bool WeaponDescription::IsTheSame(const WeaponDescription& other) const {
    return RightItem == other.RightItem && LeftItem == other.LeftItem && RightHolster == other.RightHolster &&
           LeftHolster == other.LeftHolster && Shield == other.Shield;
}

Ref<BaseGun> WeaponDescription::Gun() const {
    return On<BaseGun>(RightItem);
}
Ref<BaseMelee> WeaponDescription::RightMelee() const {
    return On<BaseMelee>(RightItem);
}
Ref<BaseMelee> WeaponDescription::LeftMelee() const {
    return On<BaseMelee>(LeftItem);
}
Ref<Tool> WeaponDescription::Tool() const {
    // Qualified because the method Tool hides the class of that name here.
    return On<Kelvro::Tool>(RightItem);
}
Ref<Phone> WeaponDescription::Phone() const {
    return Within<Kelvro::Phone>(RightItem);
}
Ref<Radio> WeaponDescription::Radio() const {
    return Within<Kelvro::Radio>(RightItem);
}
Ref<Flashlight> WeaponDescription::Flashlight() const {
    return Within<Kelvro::Flashlight>(RightItem);
}

// The first match wins, so an item with both a phone and a flashlight counts as a phone.
ToolType WeaponDescription::ToolType() const {
    if (Phone()) return ToolType::phone;
    if (Radio()) return ToolType::radio;
    return Flashlight() ? ToolType::flashlight : ToolType::none;
}

}  // namespace zv::Kelvro
