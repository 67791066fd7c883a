#pragma once

#include "content/theme/node.h"
#include "engine/ui/sprite.h"
#include "foundation/campaign/activities_manager.h"

// The heroes and pictures that the menus show.
namespace zv::content {

enum class Mood { Ready, Cheering, Sulking };

/// The equipped hero, live, on a podium; 0.8 times as wide as high. The page's canvas is given the menus' camera.
theme::Node HeroStand(theme::Node pageRoot, theme::Node parent, float height, Mood mood);

// Little islands on a clear background, square.
/// Modes 0 to 2 are the story arenas and 3 is team matches.
ui::Sprite ModePicture(int mode);
ui::Sprite ActivityPicture(Activity::ActivityState activity);
/// One side of a team match, shoulder to shoulder; twice as wide as high.
ui::Sprite TeamPicture(bool isGreen);
/// A hero with a gun, for beside a dialog.
ui::Sprite MascotPicture();

}  // namespace zv::content
