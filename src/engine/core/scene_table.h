#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/world.h"

namespace zv {

/// The defined scenes and the loads that are waiting. A scene's id is its index. Internal to the core.
struct SceneTable : System {
    struct Scene {
        std::string name;
        std::function<void()> build;
        bool loaded = false;
    };

    /// -1 when there is none.
    int IndexOf(std::string_view name) const;
    const std::string& NameOf(int index) const;
    void RunPendingLoads();
    void MarkUnloaded(int index);
    void Activate(int index);

    std::vector<Scene> scenes;
    int active = -1;
    int lastReplacing = -1;
    std::optional<int> pendingReplacement;
    std::vector<int> pendingAdditions;
    Event<const std::string&> loaded;
    Event<const std::string&> unloaded;

private:
    void UnloadAll();
    void Build(int index);
};

}  // namespace zv
