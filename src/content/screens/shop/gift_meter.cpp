/*
 * Builds the mystery gift in two forms: a meter that sits inside another menu, and a full popup
 * for the gift itself. Both hand their widgets to a controller, which changes them as the gift
 * fills or is claimed. The meter's controller lives on the menu's root, while its widgets hang
 * under the parent that the caller chooses.
 */
#include "content/screens/shop/gift_meter.h"

#include "content/screens/shop/shop_pieces.h"

namespace zv::content {

using namespace theme;

GiftMeterParts AddGiftMeter(Node menuRoot, Node parent) {
    const auto filler = menuRoot.Add<VantorUI::GiftFiller>();
    const Node panel = Panel(parent, {280, 310}).Named("GiftMeter");
    filler->giftPanel = panel;
    Rays(panel, 260).At(kCentre, {0, 26});
    Tag(panel, "Mystery gift", Tone::Magenta, 42).Over(kTop, {0, -4});

    // The gift gets its colours from the bottom up.
    const Node outline = Picture(panel, Art::Gift, 176).At(kCentre, {0, 32}).Tinted(Rgb(0x8683e0)).Bob({0, 6});
    // The same gift picture lies over the tinted outline as its child, so the two match in size
    // and bob together. Raising the fill from 0 uncovers the coloured gift over the tinted one.
    filler->imgGift = Shape(outline, SpriteOf(Art::Gift), {}).Named("Fill").Fill();
    filler->imgGift->fillMode = ui::FillMode::Upward;
    filler->imgGift->SetFill(0);
    filler->lblFillPercent = Title(panel, "0%", 60).At(kBottom, {0, 40});
    // Astride the panel's lower edge, so that the sum the meter ended on stays readable above it.
    filler->btnGiftClaim = AdvertButton(panel, "Open gift", HANDLER(filler, OnClaimGift))
                               .Sized(248, 80)
                               .Over(kBottom, {0, -6})
                               .Enters(Enter::Stamp)
                               .Pulse()
                               .Hidden();
    return {filler, panel};
}

Ref<Object> BuildGiftMenu() {
    const Page page = FullScreenPopup("GiftMenu", Backdrop::Purple);
    const auto menu = page.root.Add<VantorUI::GiftMenuController>();
    menu->giftSound = LoadSound("gift");
    menu->giftFillSound = LoadSound("giftFill");
    const PrizeParts prize = PrizeScene(page.body, "Mystery gift!", Tone::Magenta, "A new gun or hero is inside",
                                        "Open gift", HANDLER(menu, OnClaimGift), "popup");
    // Placed in the spot that the prize scene leaves free, so the scene's own layout decides where
    // the gift stands.
    Picture(prize.spot, Art::Gift, 300).Enters(Enter::Stamp).Bob();
    AdvertBadge(prize.button);
    menu->btnClaimGift = prize.button;
    // A quiet button set apart from the main one, so that giving up the gift is not tapped in its
    // place.
    menu->btnLoseGift = QuietButton(page.body, "Lose it", HANDLER(menu, OnLoseGift)).At(kCentre, {320, -284});
    return page.root;
}

}  // namespace zv::content
