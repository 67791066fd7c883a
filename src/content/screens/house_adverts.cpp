/*
 * Builds the game's own adverts in two families. The full-screen ones put three hidden posters
 * under a countdown and a close button, and hand them to a HouseAdvertScreen. The banner and the
 * rectangle are small strips run by a HouseAdvertStrip. In both, the code here only lays out the
 * tree and fills in the component's fields, which must be done before the root is returned as a
 * template.
 */
#include "content/screens/house_adverts.h"

#include "content/fighters/fighter_models.h"
#include "content/guns/gun_models.h"
#include "content/theme/theme.h"
#include "engine/input/input.h"
#include "services/adverts/house_advert_presenter.h"

namespace zv::content {
namespace {

using namespace theme;

constexpr float kInterstitialSeconds = 4;
constexpr float kRewardedSeconds = 5;

// The card is slightly taller than it is wide: a size of 230 gives 230 by 248.4. The caller places
// and turns the returned card, and the picture inside follows it.
Node Portrait(Node parent, TexturePtr avatar, Tone tone, float size) {
    const Node card = Card(parent, {size, size * 1.08f}, tone);
    const Ref<ui::Image> picture = Picture(card, ui::Sprite::FromTexture(std::move(avatar)), 0).Fill({7, 7, 7, 14});
    picture->fit = ui::Fit::Cover;
    picture->cornerRadius = 18;
    return card;
}

// The height is always half the width, so a width of 500 gives a picture of 500 by 250.
Node Gun(Node parent, WEAPONMESH kind, float width) {
    return Picture(parent, ui::Sprite::FromTexture(GunIcon(kind)), 0).Sized(width, width / 2);
}

// The root is the whole poster, which goes into the advert's list. The stage holds just the
// artwork, so that its children can be given a staggered entrance without touching the headline
// and the pitch, which have entrances of their own.
struct Poster {
    Node root;
    Node stage;
};

// The poster starts hidden, as all three are built on the same page body and would otherwise lie
// over one another. Which one shows is left to the component that receives them.
Poster NewPoster(Node page, Backdrop backdrop, std::string headline, std::string pitch) {
    const Node root = Curtain(page, backdrop).Named("Poster").Hidden();
    Rays(root, 980, Faded(kWhite, 0.35f));
    Title(root, std::move(headline), 88).At(kCentre, {0, 215}).Enters(Enter::Stamp);
    Label(root, std::move(pitch), 38).At(kCentre, {0, -215}).Enters(Enter::FromBottom, 0.3f);
    return {root, Group(root, "Stage")};
}

Node HeroesPoster(Node page) {
    const Poster poster =
        NewPoster(page, Backdrop::Purple, "Meet the squad", "Fourteen heroes, each with a style of their own");
    Portrait(poster.stage, CharacterAvatar(CharacterName::NINJA), Tone::Blue, 230).At(kCentre, {-290, -15}).Turned(7);
    Portrait(poster.stage, CharacterAvatar(CharacterName::ROBOT), Tone::Orange, 230).At(kCentre, {290, -15}).Turned(-7);
    Portrait(poster.stage, CharacterAvatar(CharacterName::LISA), Tone::Magenta, 280).At(kCentre).Bob();
    // This works on the stage's children, so it comes after they are added. The last argument is
    // the gap between entrances: the middle portrait, added third, comes in 0.2 seconds after the
    // first.
    poster.stage.ChildrenEnter(Enter::Pop, 0.1f, 0.1f);
    return poster.root;
}

Node GunsPoster(Node page) {
    const Poster poster = NewPoster(page, Backdrop::Blue, "Bigger splats", "Trade your coins for a mightier marker");
    // Each splat shares its centre with one of the guns below. The splats are added first so that
    // they lie behind the guns and land before them.
    Splat(poster.stage, kMagenta, 380, 0).At(kCentre, {-250, 0});
    Splat(poster.stage, kLime, 380, 1).At(kCentre, {250, -10});
    Gun(poster.stage, WEAPONMESH::LASERRIFLE, 500).At(kCentre, {-250, 0}).Turned(12).Bob();
    Gun(poster.stage, WEAPONMESH::FLAMETHROWER, 500).At(kCentre, {250, -10}).Turned(12).Bob({0, -10});
    poster.stage.ChildrenEnter(Enter::Pop, 0.1f, 0.1f);
    return poster.root;
}

Node TeamPoster(Node page) {
    const Poster poster =
        NewPoster(page, Backdrop::Orange, "Team battle", "Lead the green team to the top of the board");
    Portrait(poster.stage, RivalAvatar(GreenTeamSuit()), Tone::Lime, 270).At(kCentre, {-260, 0}).Turned(6);
    Portrait(poster.stage, RivalAvatar(RedTeamSuit()), Tone::Red, 270).At(kCentre, {260, 0}).Turned(-6);
    // The splat is added before the title so that "VS" lies on top of it. Both come after the
    // portraits, so the two teams enter first.
    Splat(poster.stage, kCyan, 250, 2).At(kCentre);
    Title(poster.stage, "VS", 96).At(kCentre).Pulse();
    poster.stage.ChildrenEnter(Enter::Pop, 0.1f, 0.1f);
    return poster.root;
}

/// The posters under a countdown and a close button. Returns the layer between them.
Node FullScreenAdvert(const Page& page, float seconds, std::string note) {
    page.root.Get<ui::Canvas>()->order = kAdvertOrder;
    const auto advert = page.root.Add<HouseAdvertScreen>();
    advert->seconds = seconds;
    // The order of building is the order of stacking: posters at the bottom, then the front layer,
    // then the close button.
    advert->posters = {HeroesPoster(page.body), GunsPoster(page.body), TeamPoster(page.body)};

    const Node front = Group(page.body, "Front");
    Tag(front, "Advert", Tone::Slate, 40).At(kTopLeft, {24, -24});
    const Node footer = Row(front, 16).At(kBottom, {0, 22});
    const BarParts clock = Dial(footer, 68, kGold);
    // The component gets the dial's fill and the number inside it, the two parts that change as
    // the time runs.
    advert->dial = clock.fill;
    advert->lblCountdown = Label(clock.root, "5", 34).Fill(10);
    Label(footer, std::move(note), 28);
    // The button hangs from the page body and not from the front layer, and is built after it, so
    // it stays on top when a caller makes the whole front layer clickable. The back key is tied to
    // this button too.
    IconButton(page.body, Symbol::Close, Tone::Red, HANDLER(advert, btnCloseAdvertOnClick))
        .Named("CloseAdvert")
        .At(kTopRight, {-22, -16})
        .Key(std::string(Input::kBackKey));
    return front;
}

/// In front of the menus but behind the popups, whose dimming reaches it as it does the menu that the popup interrupts.
Node Strip(const Page& page, AdvertFormat format, Vec2 size) {
    page.root.Get<ui::Canvas>()->order = kPopupOrder - 1;
    const auto advert = page.root.Add<HouseAdvertStrip>();
    // The strip itself is a clear frame that only sets the size. What the player sees is the plate
    // or card that the caller puts inside it.
    const Node strip = Shape(page.root, {}, size).Named("Strip").Tinted(kClear);
    advert->format = format;
    advert->strip = strip;
    advert->background = strip;
    return strip;
}

}  // namespace

Ref<Object> BuildBannerAdvert() {
    const Page page = Screen("BannerAdvert", Backdrop::None);
    const Node strip = Strip(page, AdvertFormat::Banner, {640, 56});
    strip.Add<ui::ScreenReserve>();
    const Node plate = Shape(strip, TagShape(Tone::Purple), {}).Fill({0, 2});
    const std::pair<Art, const char*> lines[] = {{Art::Gift, "Come back every day for a free gift"},
                                                 {Art::Trophy, "Every win fills your mystery gift"},
                                                 {Art::Coins, "Aim for the head: 250 coins a headshot"}};
    for (const auto& [art, line] : lines) {
        // All three rows fill the same plate, so each starts hidden and is added to the strip's
        // posters, in the order of the table above, to be shown from there.
        const Node row = Row(plate, 14).Fill().Hidden();
        Tag(row, "Ad", Tone::Slate, 30);
        Picture(row, art, 44).Pulse();
        Label(row, line, 25);
        page.root.Get<HouseAdvertStrip>()->posters.push_back(row);
    }
    return page.root;
}

Ref<Object> BuildRectangleAdvert() {
    const Page page = Screen("RectangleAdvert", Backdrop::None);
    // Strip runs first within this line and adds the HouseAdvertStrip that the next line looks up.
    // The card has no size of its own and fills the 300 by 250 frame. There is a single picture
    // here, so nothing is hidden and no posters are listed.
    const Node card = Card(Strip(page, AdvertFormat::Rectangle, {300, 250}), {}, Tone::Purple).Fill();
    page.root.Get<HouseAdvertStrip>()->margin = 16;
    Splat(card, kLime, 170, 1).At(kCentre, {0, 26});
    Gun(card, WEAPONMESH::P90, 240).At(kCentre, {0, 26}).Turned(10).Bob({0, 6});
    Label(card, "New markers in the shop", 26).Across(kBottom, 60, 18, 20);
    Tag(card, "Ad", Tone::Slate, 28).At(kTopLeft, {12, -12});
    return page.root;
}

Ref<Object> BuildInterstitialAdvert() {
    const Page page = Screen("InterstitialAdvert", Backdrop::Clear);
    const Node front = FullScreenAdvert(page, kInterstitialSeconds, "Tap to continue");
    const auto advert = page.root.Get<HouseAdvertScreen>();
    // The front layer gets the same handler as the close button, so both ways of closing end in
    // one method.
    Clickable(front, HANDLER(advert, btnCloseAdvertOnClick)).Get<ui::Button>()->sinks = false;
    return page.root;
}

Ref<Object> BuildRewardedAdvert() {
    const Page page = Screen("RewardedAdvert", Backdrop::Clear);
    // The returned front layer is left unused, so a tap on the posters does nothing here, and only
    // the close button with its key is tied to the closing handler.
    FullScreenAdvert(page, kRewardedSeconds, "Keep watching to earn your reward");
    return page.root;
}

}  // namespace zv::content
