#pragma once

#include <ranges>
#include <string_view>
#include <vector>

#include "engine/core/random.h"
#include "foundation/settings/saved_flag.h"

// What the weapon and character catalogues share. An `Item` has `key()`, `IsLocked()` and `price`.

namespace zv {

/// An item that has never been unlocked is locked.
inline bool IsItemLocked(std::string_view key) {
    return SavedFlag{key, true}.Get();
}

inline constexpr auto kAnyItem = [](const auto&) { return true; };

template <class Items, class Test>
auto FirstItem(const Items& items, Test test) -> decltype(&*items.begin()) {
    for (const auto& item : items) {
        if (test(item)) return &item;
    }
    return nullptr;
}

template <class Item>
const Item* FirstLocked(const std::vector<Item>& items) {
    return FirstItem(items, [](const Item& item) { return item.IsLocked(); });
}

template <class Item>
const Item* LastUnlocked(const std::vector<Item>& items) {
    return FirstItem(std::views::reverse(items), [](const Item& item) { return !item.IsLocked(); });
}

template <class Item, class Test>
std::vector<const Item*> LockedItems(const std::vector<Item>& items, Test test) {
    std::vector<const Item*> locked;
    for (const Item& item : items) {
        if (item.IsLocked() && test(item)) locked.push_back(&item);
    }
    return locked;
}

/// Null when no locked item passes the test.
template <class Item, class Test>
const Item* RandomLocked(const std::vector<Item>& items, Test test) {
    const std::vector<const Item*> candidates = LockedItems(items, test);
    return candidates.empty() ? nullptr : Random().Pick(candidates);
}

/// The saved choice if the catalogue has it, else the last unlocked item, else the first.
template <class Item>
const Item& ChosenOrBest(const std::vector<Item>& items, const Item* chosen) {
    if (!chosen) chosen = LastUnlocked(items);
    return chosen ? *chosen : items.at(0);
}

template <class Item>
void PriceByPlace(std::vector<Item>& items, int firstPrice, int step) {
    for (int i = 0; i < std::ssize(items); ++i) items[i].price = firstPrice + i * step;
}

/// The saved locks of one catalogue, with the flag that spares a scan once all are open.
struct ItemLocks {
    SavedFlag allUnlocked;

    void SetLocked(std::string_view key, bool isLocked) const {
        if (isLocked) allUnlocked.Set(false);
        SavedFlag{key}.Set(isLocked);
    }

    template <class Item>
    void UnlockAll(const std::vector<Item>& items) const {
        allUnlocked.Set();
        for (const Item& item : items) SetLocked(item.key(), false);
    }

    template <class Item>
    bool AreAllUnlocked(const std::vector<Item>& items) const {
        if (!allUnlocked.GetAndSettle() && !FirstLocked(items)) UnlockAll(items);
        return allUnlocked.Get();
    }
};

}  // namespace zv
