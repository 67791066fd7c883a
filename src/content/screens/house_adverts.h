#pragma once

#include "engine/core/ref.h"

namespace zv {
class Object;
}

// The game's own adverts, as templates.

namespace zv::content {

/// In front of every menu and popup.
inline constexpr int kAdvertOrder = 100;

Ref<Object> BuildBannerAdvert();
Ref<Object> BuildRectangleAdvert();
/// Closes on any tap; also shown when the game opens.
Ref<Object> BuildInterstitialAdvert();
Ref<Object> BuildRewardedAdvert();

}  // namespace zv::content
