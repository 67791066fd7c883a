#pragma once

#include <span>

#include "content/fighters/outfit.h"
#include "foundation/catalogue/character_kinds.h"

// Who wears which colours.
namespace zv::content::fighters {

const Outfit& OutfitOf(CharacterName name);
/// Loud, so that rivals never melt into the scenery.
std::span<const Outfit> RivalOutfits();
extern const Outfit kRedTeamOutfit;
extern const Outfit kGreenTeamOutfit;

}  // namespace zv::content::fighters
