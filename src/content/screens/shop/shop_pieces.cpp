/*
 * Assembles what the shop and reward screens share by taking pieces of the theme and adjusting
 * them. The functions return nodes, so that the caller can fill, rename or place them further, and
 * keep no state apart from the fixed coin pictures.
 */
#include "content/screens/shop/shop_pieces.h"

#include "foundation/audio/sound_components.h"
#include "foundation/screens/header_updater.h"

namespace zv::content {

using namespace theme;

/// As near to the camera as the theme's own popups.
constexpr float kPopupDistance = 4;

Page FullScreenPopup(std::string name, Backdrop backdrop) {
    const Page page = Screen(std::move(name), backdrop);
    const Ref<ui::Canvas> canvas = page.root;
    canvas->order = kPopupOrder;
    canvas->distance = kPopupDistance;
    return page;
}

PrizeParts PrizeScene(Node body, std::string heading, Tone tone, std::string message, std::string buttonText,
                      Handler<> onClick, std::string_view sound) {
    constexpr Vec2 kMiddle{0, 10};
    body.Add<SoundsPlayer>()->onEnableSound = LoadSound(sound);
    Rays(body, 680).At(kCentre, kMiddle).Enters(Enter::Pop);
    Picture(body, Art::Glow, 460).At(kCentre, kMiddle).Tinted(Faded(kGold, 0.7f));
    // Place in x and y, size in z. The rest follows from these: the star at -450 with size 62 is
    // turned by -22.5 degrees and enters after 0.37 s, so the stars don't move in step.
    constexpr Vec3 kStars[] = {{-450, 100, 62}, {460, 120, 48}, {-420, -100, 40}, {440, -80, 66}};
    for (const Vec3& star : kStars) {
        Picture(body, Art::Star, star.z)
            .At(kCentre, Vec2(star))
            .Turned(star.x * 0.05f)
            .Enters(Enter::Pop, star.z * 0.006f)
            .Bob({0, 12}, star.z * 0.035f);
    }
    // Braces evaluate from left to right, so the children join the body in this order, the button
    // last.
    return {Group(body, "Prize").Sized(340, 340).At(kCentre, kMiddle),
            Ribbon(body, std::move(heading), tone, 720).At(kCentre, {0, 256}).Enters(Enter::Stamp),
            Label(body, std::move(message), 44).Sized(1000, 56).At(kCentre, {0, -192}).Enters(Enter::FromBottom, 0.15f),
            Button(body, std::move(buttonText), Tone::Lime, std::move(onClick))
                .At(kCentre, {0, -284})
                .Enters(Enter::Pop, 0.3f)
                .Pulse()};
}

Node CountedAdvertButton(Node parent, std::string text, Handler<> onClick) {
    const Node button = AdvertButton(parent, std::move(text), std::move(onClick));
    button.child(1).Get<ui::Text>()->wrap = false;
    Tag(button, "0/0", Tone::Magenta, 38).Named("Counter").Over(kTopRight, {-32, 4});
    return button;
}

WalletParts PlainWallet(Node body) {
    const WalletParts wallet = Wallet(body);
    // Unlinks the text from the updater, which would otherwise compete with the controller for it.
    wallet.root.Get<HeaderUpdater>()->coinsText = {};
    return wallet;
}

ui::Sprite CoinHeap(int size) {
    static const ui::Sprite kHeaps[] = {SpriteOf(Art::Coin), SpriteOf(Art::Coins), ui::Sprite::Picture("coin_sack"),
                                        ui::Sprite::Picture("coin_chest")};
    // The size isn't checked, so it must be from 0 to 3.
    return kHeaps[size];
}

}  // namespace zv::content
