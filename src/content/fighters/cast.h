#pragma once

#include <span>

#include "content/fighters/head.h"
#include "foundation/catalogue/character_kinds.h"

namespace zv::content::fighters {

/// The shape of one playable character.
struct Character {
    CharacterName name;
    Physique physique;
    /// Round the middle of the head.
    Shape (*head)();
    /// What is worn on the body, already bound. The play camera sees the back, so most of it is there.
    Shape (*gear)(const Physique&);
};

/// In the order of `CharacterName`.
std::span<const Character> Cast();

Shape RivalHead();

}  // namespace zv::content::fighters
