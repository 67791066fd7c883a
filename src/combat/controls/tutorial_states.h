#pragma once

#include "engine/core/enum_names.h"

namespace zv::StoryTutorial {

/// The lessons of the first level. While one is running it decides which controls show, and rivals do no damage.
NAMED_ENUM(TutorialStates, MoveTutorial, SwipeTutorial, MoveDestination, FinishTutorial, Shoot, Off)

}  // namespace zv::StoryTutorial
