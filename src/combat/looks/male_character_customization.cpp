/*
 * Dresses the model at each enable by switching named descendants on or off and swapping the
 * texture of the body material it was given.
 */
#include "combat/looks/male_character_customization.h"

#include "engine/render/material.h"

namespace zv::Vantor {

void MaleCharacterCustomization::setupCharacter() {
    if (characterPack.empty()) return;
    // The assignment yields the member, so `pack` refers to the copy and not to the element of
    // `characterPack`.
    const MaleCharacterPack& pack = selectedcharacterPack = characterPack.front();
    Show(bagName, pack.hasBag);
    Show(pouchName, pack.hasPouch);
    Show(shoulderPadName, pack.hasShoulderPad);
    Show(beltName, pack.hasBelt);
    Show(wristBagName, pack.hasWristBag);
    if (bodyMaterial) bodyMaterial->texture = pack.bodyTexture;
    // Unlike the accessories, a prop that the model lacks is logged.
    if (!Show(pack.propName, true)) Log::Error("{}", pack.propName);
}

bool MaleCharacterCustomization::Show(const std::string& name, bool shown) {
    const Ref<Object> accessory = object().FindDescendant(name);
    if (accessory) accessory->SetActive(shown);
    return static_cast<bool>(accessory);
}

}  // namespace zv::Vantor
