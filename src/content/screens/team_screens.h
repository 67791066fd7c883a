#pragma once

#include "engine/core/ref.h"

namespace zv {
class Object;
}

// The templates of the menus before, during and after a team match.
namespace zv::content {

Ref<Object> BuildMapChoiceMenu();
Ref<Object> BuildTeamCountdown();
Ref<Object> BuildTeamLineUp();
Ref<Object> BuildTeamMapLoading();
/// The map loading screen as the match's own curtain, switched on.
Ref<Object> BuildTeamMatchCover(Ref<Object> parent);

Ref<Object> BuildTeamPauseMenu();
Ref<Object> BuildGreenTeamSplash();
Ref<Object> BuildRedTeamSplash();
Ref<Object> BuildTeamGameOverMenu();

}  // namespace zv::content
