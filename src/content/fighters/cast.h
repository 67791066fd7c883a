#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "content/fighters/head.h"
#include "foundation/catalogue/character_kinds.h"

namespace zv::content::fighters {

/// Something worn on the body, already bound, under the name that its object has in a dressed model.
struct GearPiece {
    std::string_view name;
    Shape shape;
};
using Gear = std::vector<GearPiece>;

/// The shape of one playable character.
struct Character {
    CharacterName name;
    Physique physique;
    /// Round the middle of the head.
    Shape (*head)();
    /// The play camera sees the back, so most of it is there.
    Gear (*gear)(const Physique&);
    /// A male model keeps each piece of gear an object of its own, to be shown or hidden by its dresser; `prop` names
    /// the piece that is the character's own.
    bool male = false;
    std::string_view prop = {};
};

/// In the order of `CharacterName`.
std::span<const Character> Cast();

Shape RivalHead();

}  // namespace zv::content::fighters
