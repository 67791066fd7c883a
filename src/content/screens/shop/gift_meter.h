#pragma once

#include "content/theme/node.h"
#include "shop/rewards/gift_filler.h"

namespace zv::content {

struct GiftMeterParts {
    /// Give it the win menu's `btnClaim`, `btnRewardedClaim` and `btnHome`.
    Ref<VantorUI::GiftFiller> filler;
    /// 280 x 310, with the claim button along its foot. Place it like any widget.
    theme::Node panel;
};

/// Adds the filler to the win menu's root, and the meter to `parent`.
GiftMeterParts AddGiftMeter(theme::Node menuRoot, theme::Node parent);

/// The template of `Story_Gift`.
Ref<Object> BuildGiftMenu();

}  // namespace zv::content
