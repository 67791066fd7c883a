#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/render/resources.h"
#include "foundation/catalogue/character_kinds.h"

namespace zv {
class Object;
}

// The fighters' bodies. Each builder gives `root` the humanoid rig and skinned meshes as children; the caller adds the
// animator. Feet are at the origin and the face looks along +z.
namespace zv::content {

/// A skinned mesh, "Body". A male character's gear is a skinned mesh of its own under the name that its dresser
/// (`MaleCharacterCustomization`, on `root`) looks for; anyone else wears it on the body. `OFF` looks like `CAPTION`.
void BuildCharacterModel(CharacterName name, Ref<Object> root);
/// "NPCBODY1" to "NPCBODY4" (head, trunk, arms, legs), in the first rival suit.
void BuildRivalModel(Ref<Object> root);

/// Textures for a rival's four meshes.
std::vector<TexturePtr> RivalSuits();
TexturePtr RedTeamSuit();
TexturePtr GreenTeamSuit();

/// Head and shoulders, square, on a clear background.
TexturePtr CharacterAvatar(CharacterName name);
TexturePtr RivalAvatar(TexturePtr suit);

}  // namespace zv::content
