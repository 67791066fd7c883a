#pragma once

#include "story/cutscenes/cut_scene_manager.h"

namespace zv::content {

/// The two intros of a cover level and that of a boss level, all at the town's gate.
VantorCutScenes::EpisodeCutScene DustCutscenes();

}  // namespace zv::content
