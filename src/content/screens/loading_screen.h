#pragma once

#include "engine/core/ref.h"

namespace zv {
class Object;
}

namespace zv::content {

/// The template of what "LoadingScene" shows.
Ref<Object> BuildLaunchScreen();
/// The template of the menu `UI_LoadingScreen`.
Ref<Object> BuildLoadingScreen();

}  // namespace zv::content
