#pragma once

#include "content/theme/theme.h"

// What the shop and reward screens have in common, on top of the theme.
namespace zv::content {

/// A popup with a backdrop of its own, for when there is nothing to see behind it.
theme::Page FullScreenPopup(std::string name, theme::Backdrop backdrop);

struct PrizeParts {
    /// 340 x 340 in the middle of the rays, for the prize.
    theme::Node spot;
    theme::Node heading;
    theme::Node message;
    /// Children: 0 label.
    theme::Node button;
};

/// Fills a page with a ribbon, rays, a line of text and one button, and plays the reward's sound.
PrizeParts PrizeScene(theme::Node body, std::string heading, theme::Tone tone, std::string message,
                      std::string buttonText, Handler<> onClick, std::string_view sound = "reward");

/// A gold advert button whose corner counts the adverts watched. Children: 0 badge, 1 label, 2 counter.
theme::Node CountedAdvertButton(theme::Node parent, std::string text, Handler<> onClick);

/// The theme's wallet, for a controller that writes the coins itself.
theme::WalletParts PlainWallet(theme::Node body);

/// The picture of a heap of coins, from 0 (one coin) to 3 (a chest).
ui::Sprite CoinHeap(int size);

}  // namespace zv::content
