/*
 * Remembers who can pay or undo a rewarded advert and picks one receiver when asked. Registering
 * cleans a list and appends to it, while a lookup just reads it, so the order of a list is also
 * the age of its entries. Payers and cancellers share this machinery but stay in separate lists.
 */
#include "services/adverts/reward_receivers.h"

#include "engine/core/global.h"

namespace zv::RewardReceivers {
namespace {

struct Receiver {
    AdsRewards reward;
    Handler<> handler;
    Rank rank;

    Ref<Object> object() const {
        const Ref<Component> component = handler.target().As<Component>();
        return component ? Ref<Object>(component->object()) : nullptr;
    }
};

Global<std::vector<Receiver>> payers;
Global<std::vector<Receiver>> cancellers;

// Registering the same reward and target again replaces the old entry and moves it to the end,
// where it counts as the newest.
void Join(std::vector<Receiver>& list, Receiver newcomer) {
    std::erase_if(list, [&](const Receiver& old) {
        return !old.handler || (old.reward == newcomer.reward && old.handler.target() == newcomer.handler.target());
    });
    list.push_back(std::move(newcomer));
}

Handler<> Best(const std::vector<Receiver>& list, AdsRewards reward, Ref<Object> askingMenu) {
    const auto precedence = [&](const Receiver& receiver) {
        // Rank is compared before the menu, and false sorts below true: a First elsewhere beats a
        // Fallback on the asking menu.
        return std::pair(receiver.rank, receiver.object() != askingMenu);
    };
    const Receiver* best = nullptr;
    for (const Receiver& receiver : list) {
        if (receiver.reward != reward || !receiver.object() || !receiver.object()->active()) continue;
        // Strictly less, so that a tie keeps the older entry.
        if (!best || precedence(receiver) < precedence(*best)) best = &receiver;
    }
    return best ? best->handler : Handler<>();
}

}  // namespace

void Register(AdsRewards reward, Handler<> pay, Rank rank) {
    Join(*payers, {reward, std::move(pay), rank});
}
void RegisterCancel(AdsRewards reward, Handler<> undo) {
    Join(*cancellers, {reward, std::move(undo), Rank::First});
}

Handler<> FindPayer(AdsRewards reward, Ref<Object> askingMenu) {
    return Best(*payers, reward, askingMenu);
}
Handler<> FindCanceller(AdsRewards reward) {
    return Best(*cancellers, reward, {});
}

}  // namespace zv::RewardReceivers
