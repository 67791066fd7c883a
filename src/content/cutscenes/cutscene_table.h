#pragma once

#include <vector>

#include "story/cutscenes/cut_scene_manager.h"

namespace zv::content {

/// Every cutscene of the game, by surroundings and kind. `BuildLevelScene` gives them to the mode's `cutSceneManager`;
/// each is built only when it plays.
std::vector<VantorCutScenes::EpisodeCutScene> AllCutscenes();

}  // namespace zv::content
