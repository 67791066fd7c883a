#pragma once

#include <vector>

#include "engine/core/world.h"

namespace zv {

/// Calls `OnStart` and the per-frame callbacks of running components. Internal to the core.
class Ticker : public System {
public:
    /// A component that has just been enabled. It drops out by itself when it stops running.
    void Enlist(Component& component);
    void RunStarts();
    /// Runs the pending starts, then that callback of every running component.
    void RunTick(Tick tick);

private:
    struct Entry {
        int order;
        EntityId id;

        auto operator<=>(const Entry&) const = default;
    };

    struct List {
        std::vector<Entry> sorted;
        std::vector<Entry> joining;
    };

    static Component* Resolve(Entry entry) { return static_cast<Component*>(detail::Resolve(entry.id)); }

    std::vector<Entry> unstarted_;
    List lists_[kTickCount];
};

}  // namespace zv
