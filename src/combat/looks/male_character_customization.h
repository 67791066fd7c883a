#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/render/resources.h"

namespace zv::Vantor {

/// What a male model calls its accessories.
struct MaleAccessory {
    static constexpr const char* kScarf = "jimmy_scarf004";
    static constexpr const char* kPouch = "jimmy_pouch_a004";
    static constexpr const char* kShoulderPad = "jimmy_shoulderpad001";
    static constexpr const char* kBelt = "topbelt";
    static constexpr const char* kWaistBags = "Waist_bags1";
};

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

    std::string bagName = MaleAccessory::kScarf;
    std::string pouchName = MaleAccessory::kPouch;
    std::string shoulderPadName = MaleAccessory::kShoulderPad;
    std::string beltName = MaleAccessory::kBelt;
    std::string wristBagName = MaleAccessory::kWaistBags;

    void setupCharacter();

private:
    void OnEnable() override { setupCharacter(); }
    bool Show(const std::string& name, bool shown);
};

}  // namespace zv::Vantor
