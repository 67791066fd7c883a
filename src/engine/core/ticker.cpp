/*
 * Calls OnStart and the per-tick callbacks of enlisted components. Enlist only adds entries to
 * waiting lists; RunTick first runs the starts, then merges the newcomers into the sorted list and
 * goes through it, so a callback that enlists a component does not disturb the loop.
 */
#include "engine/core/ticker.h"

namespace zv {

void Ticker::Enlist(Component& component) {
    const ComponentType& type = component.type();
    const Entry entry{type.updateOrder, component.id()};
    if (!component.state_.started) unstarted_.push_back(entry);
    for (int tick = 0; tick < kTickCount; ++tick) {
        // The flag keeps a component that is enlisted again from being called twice in one tick.
        if (type.ticks[tick] && !std::exchange(component.state_.listed[tick], true))
            lists_[tick].joining.push_back(entry);
    }
}

void Ticker::RunStarts() {
    // OnStart may enlist more components; they land in the emptied unstarted_ and start in the
    // next round.
    while (!unstarted_.empty()) {
        std::vector<Entry> batch = std::exchange(unstarted_, {});
        std::ranges::sort(batch);
        for (const Entry entry : batch) {
            Component* component = Resolve(entry);
            if (!component || !component->running() || std::exchange(component->state_.started, true)) continue;
            Guarded(component, [&] { component->OnStart(); });
        }
    }
}

void Ticker::RunTick(Tick tick) {
    static constexpr void (Component::*kCallbacks[])() = {&Component::OnPhysicsStep, &Component::OnUpdate,
                                                          &Component::OnLateUpdate};
    RunStarts();

    const int index = static_cast<int>(tick);
    auto& [sorted, joining] = lists_[index];
    std::ranges::sort(joining);
    const auto firstNew = sorted.insert(sorted.end(), joining.begin(), joining.end());
    std::inplace_merge(sorted.begin(), firstNew, sorted.end());
    joining.clear();

    std::size_t kept = 0;
    for (const Entry entry : sorted) {
        Component* component = Resolve(entry);
        if (!component) continue;
        if (!component->running()) {
            // Lets a later Enlist put the component back.
            component->state_.listed[index] = false;
            continue;
        }
        // Closing gaps here overwrites no unread entry, as kept never passes the read position: in
        // A, B, C with B stopped, C moves to index 1.
        sorted[kept++] = entry;
        // A component that began running after RunStarts keeps its place but gets no tick before
        // its OnStart.
        if (component->state_.started) Guarded(component, [&] { (component->*kCallbacks[index])(); });
    }
    sorted.resize(kept);
}

}  // namespace zv
