#pragma once

#include <span>

#include "content/fighters/head.h"
#include "foundation/catalogue/character_kinds.h"

namespace zv::content::fighters {

/// How one playable character looks.
struct Character {
    CharacterName name;
    Outfit outfit;
    Physique physique;
    /// Round the middle of the head.
    Shape (*head)();
    /// What is worn on the body, already bound. The play camera sees the back, so most of it is there.
    Shape (*gear)(const Physique&);
};

/// In the order of `CharacterName`.
std::span<const Character> Cast();

Shape RivalHead();
std::span<const Outfit> RivalOutfits();
extern const Outfit kRedTeamOutfit;
extern const Outfit kGreenTeamOutfit;

}  // namespace zv::content::fighters
