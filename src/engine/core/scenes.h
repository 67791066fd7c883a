#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/object.h"

/// A scene is a function that builds objects. They wake together when it returns, so it can set them up in any order.
/// Loads happen at the start of the next frame.
namespace zv::Scenes {

/// Scenes are numbered in the order they are defined.
void Define(std::string name, std::function<void()> build);
bool IsDefined(std::string_view name);

/// Replaces every loaded scene; only objects kept across scenes survive. Of several requests the last one wins.
void Load(std::string_view name);
void Load(int index);
/// Loads a scene beside the others; poll `IsLoaded`.
void LoadAdditive(std::string_view name);
bool IsLoaded(std::string_view name);
/// Moves one loaded scene's objects into another without disturbing them, and raises `unloaded` for the emptied one. If
/// that was the active scene, `into` becomes active.
void Merge(std::string_view from, std::string_view into);

/// The scene that new root objects join. Empty, and -1, before the first load.
const std::string& activeName();
int activeIndex();
/// The last scene that replaced the others, whatever it has been merged into since.
const std::string& lastReplacingName();

/// Raised with the scene's name once its objects are awake.
Event<const std::string&>& loaded();
/// Raised with the scene's name once its objects are gone, before the next scene is built.
Event<const std::string&>& unloaded();

}  // namespace zv::Scenes

namespace zv {

/// While one lives, new roots and templates are kept across scenes.
class PersistentScope {
public:
    PersistentScope();
    ~PersistentScope();
    PersistentScope(const PersistentScope&) = delete;

private:
    SceneId outer_;
};

/// Names a template. `build` returns a `NewTemplate` tree; it runs when the template is first needed in a scene, so
/// edits to a template last until the scene goes.
void DefineTemplate(std::string name, std::function<Ref<Object>()> build);
/// Empty when no such template is defined.
Ref<Object> LoadTemplate(std::string_view name);

}  // namespace zv
