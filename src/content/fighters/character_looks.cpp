/*
 * Takes the shared portrait texture kept for the entry's `characterState` and wraps it in a new
 * sprite.
 */
#include "content/fighters/character_looks.h"

#include "content/fighters/fighter_models.h"
#include "foundation/catalogue/character_inventory.h"

namespace zv::content {

void DressCharacter(Characters::ShootingCharacter& character) {
    character.avatar = ui::Sprite::FromTexture(CharacterAvatar(character.characterState));
}

}  // namespace zv::content
