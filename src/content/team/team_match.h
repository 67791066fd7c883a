#pragma once

#include "engine/core/ref.h"

namespace zv {
class Object;
}

namespace zv::content {

inline constexpr float kTeamIntroSeconds = 6.4f;

void BuildTeamMatchScene();
/// "TeamLevel1" and so on, from content/arenas.
void DefineTeamLevels();
/// Both teams line up on the spawn points of the running match.
Ref<Object> BuildTeamIntro();

}  // namespace zv::content
