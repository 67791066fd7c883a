#pragma once

#include "engine/core/ref.h"

namespace zv {
class Object;
}

// The templates of the popups that hand something out, or sell pallets.
namespace zv::content {

Ref<Object> BuildDailyRewardPopup();
Ref<Object> BuildDailyRewardClaimedPopup();
Ref<Object> BuildCoinsWonPopup();
Ref<Object> BuildPalletsWonPopup();
Ref<Object> BuildBuyPalletsPopup();

/// Adds the calendar's holder beside the hub, whose catalogues must be loaded.
void AddDailyRewards(Object& managers);

}  // namespace zv::content
