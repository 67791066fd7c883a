#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/render/resources.h"

namespace zv::Vantor {

struct MaleCharacterPack {
    TexturePtr bodyTexture;
    /// An object of the model that is switched on.
    std::string propName;
    bool hasBag = false;
    bool hasPouch = false;
    bool hasShoulderPad = false;
    bool hasBelt = false;
    bool hasWristBag = false;
};

/// Dresses the model below it from the first pack. Accessories that the model lacks are skipped.
class MaleCharacterCustomization : public Behaviour<MaleCharacterCustomization> {
public:
    std::vector<MaleCharacterPack> characterPack;
    MaleCharacterPack selectedcharacterPack;
    MaterialPtr bodyMaterial;

    std::string bagName = "jimmy_scarf004";
    std::string pouchName = "jimmy_pouch_a004";
    std::string shoulderPadName = "jimmy_shoulderpad001";
    std::string beltName = "topbelt";
    std::string wristBagName = "Waist_bags1";

    void setupCharacter();

private:
    void OnEnable() override { setupCharacter(); }
    bool Show(const std::string& name, bool shown);
};

}  // namespace zv::Vantor
