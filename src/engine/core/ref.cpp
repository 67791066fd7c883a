#include "engine/core/lifecycle.h"

// The slot table outlives worlds and serials never restart, so a handle left in a static stays dead for good.
namespace zv::detail {
namespace {

/// What an empty handle resolves to before anything exists.
Slot emptySlot;
std::vector<Slot> table;
std::vector<EntityId> freeSlots;
EntityId lastSerial = 0;

}  // namespace

Slot* slots = &emptySlot;
bool copyingTree = false;

EntityId ReserveId() {
    if (freeSlots.empty()) {
        if (table.size() > kSlotMask) throw std::length_error("Too many objects and components");
        table.resize(std::max<std::size_t>(table.size() + 1, 2));
        slots = table.data();
        freeSlots.push_back(table.size() - 1);
    }
    const EntityId id = ++lastSerial << kSlotBits | freeSlots.back();
    freeSlots.pop_back();
    SlotOf(id).id = id;
    return id;
}

void ReleaseId(EntityId id) {
    SlotOf(id) = {};
    freeSlots.push_back(id & kSlotMask);
}

EntityId IdInCopy(EntityId id) {
    const Slot& slot = SlotOf(id);
    return slot.id == id && slot.copy ? slot.copy : id;
}

}  // namespace zv::detail
