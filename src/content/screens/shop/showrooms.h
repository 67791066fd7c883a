#pragma once

#include "engine/core/ref.h"

namespace zv {
class Object;
}

// The templates of the menus that show one gun or one hero at a time.
namespace zv::content {

Ref<Object> BuildWeaponSelectionMenu();
Ref<Object> BuildWeaponUnlockedMenu();
Ref<Object> BuildCharacterSelectionMenu();

}  // namespace zv::content
