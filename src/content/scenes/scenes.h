#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace zv::content {

/// Builders to use in place of the game's own, by scene name.
using SceneStandIns = std::map<std::string, void (*)()>;

/// Defines the game's sounds, templates and scenes in the current world.
void DefineScenes(SceneStandIns standIns = {});

/// The scenes the game can be started in, in their order. Surroundings that other scenes bring in are not among them.
std::vector<std::string> SceneNames();

/// The one of `SceneNames` that is `name` in any case, or empty when there is none.
std::string SceneNamed(std::string_view name);

/// Whether a game can be started in that scene (no name is the launch); if not, says so on standard error with the
/// names it can be started in. A surroundings scene would load on its own and show a bare world that cannot be left.
bool CanStartIn(const std::string& scene);

/// `DefineScenes`, then asks for the scene of that name (in any case), or for the first when the name is empty. A level
/// scene started this way plays the latest unlocked level of its episode.
void StartGame(const std::string& scene = {}, SceneStandIns standIns = {});

}  // namespace zv::content
