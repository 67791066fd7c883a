#pragma once

#include <string>

namespace zv::content {

/// Defines the game's sounds, templates and scenes in the current world.
void DefineScenes();

/// `DefineScenes`, then asks for the scene of that name, or for the first when the name is empty. A level scene started
/// this way plays the latest unlocked level of its episode.
void StartGame(const std::string& scene = {});

}  // namespace zv::content
