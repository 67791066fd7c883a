#pragma once

#include "engine/core/enum_names.h"

namespace zv {

/// A character's model; `OFF` is none.
NAMED_ENUM(CharacterName, CAPTION, JAMES, JOHN, LACY, LISA, MIA, NINJA, REDROBOT, RIA, ROBERT, ROBOT, SUCIDE, VACY,
           WILLIAM, OFF)

/// A character's identity, saved by its text as the last one selected.
NAMED_ENUM(CharacterPrefName, CHARACTER_CAPTAIN, CHARACTER_JAMES, CHARACTER_JOHN, CHARACTER_LACY, CHARACTER_LISA,
           CHARACTER_MIA, CHARACTER_NINJA, CHARACTER_REDROBOT, CHARACTER_RIA, CHARACTER_ROBERT, CHARACTER_ROBOT,
           CHARACTER_SUICIDE, CHARACTER_VACY, CHARACTER_WILLIAM)

}  // namespace zv
