#pragma once

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "services/adverts/ad_kinds.h"

/// Who pays which rewarded advert. A component registers once, when it is created, and is called only while its object
/// is active; there is nothing to undo:
///
///     RewardReceivers::Register(AdsRewards::Coins1000HomeMenu, HANDLER(self(), Add1000Coins));

namespace zv::RewardReceivers {

/// A `Fallback` is paid only when no `First` is open: the revive menu behind the defeat menu, a selection menu behind
/// the hero shop.
enum class Rank { First, Fallback };

void Register(AdsRewards reward, Handler<> pay, Rank rank = Rank::First);
/// For a menu that must undo something when the advert is closed early.
void RegisterCancel(AdsRewards reward, Handler<> undo);

/// The one receiver to call, or an empty handler. Of several of a rank, the one on `askingMenu` wins, else the oldest.
Handler<> FindPayer(AdsRewards reward, Ref<Object> askingMenu);
Handler<> FindCanceller(AdsRewards reward);

}  // namespace zv::RewardReceivers
