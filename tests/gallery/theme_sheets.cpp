/*
 * Builds sample screens out of the theme's widgets and photographs them once they have come to
 * rest. A sheet makes a page, hangs widgets on its body, calls Place to put it on the screen and
 * then shoots it at one or more window sizes. Pages with a live model go through ShowWithHero,
 * which places the page itself. Pages placed earlier in a sheet stay underneath, which is how the
 * popups get a background.
 */
#include "content/fighters/fighter_models.h"
#include "content/theme/theme.h"
#include "engine/input/input.h"
#include "gallery/gallery.h"

// Sample screens that between them use the whole theme.
namespace zv::content::theme {
namespace {

using gallery::Armed;
using gallery::Studio;

constexpr Size kWide{1280, 720};
constexpr Size kTablet{960, 720};
constexpr Size kUltraWide{1680, 720};

// For widgets that must be given a handler although nobody presses them here.
Handler<> Nothing(Node owner) {
    return Handler<>(owner, [] {});
}

// The wait follows the resize, so that the new layout and the entrance movements are over when the
// picture is taken.
Bitmap Settled(Studio& studio, Size size) {
    studio.Resize(size);
    studio.RunFor(1.2f);
    return studio.Shoot(size);
}

// The three windows are all 720 high and differ in width, so the pictures show how the same page
// spreads out or closes up. The page is not rebuilt in between.
void SaveShapes(Studio& studio) {
    studio.Save(Settled(studio, kWide));
    studio.Save(Settled(studio, kTablet), "4x3");
    studio.Save(Settled(studio, kUltraWide), "21x9");
}

// Returned without being placed, because ShowWithHero has to change the canvas before that
// happens.
Page Home() {
    const Page page = Screen("Home", Backdrop::Arena);
    const Node body = page.body;
    Logo(body, 400).At(kTopLeft, {14, -4}).Enters(Enter::Stamp);
    IconButton(Wallet(body, Nothing(body), Nothing(body)).root, Symbol::Settings, Tone::Blue);
    const Node tiles = Grid(body, {132, 124}, 2).At(kBottomLeft, {26, 30});
    TileButton(tiles, Symbol::Marker, "Guns", Tone::Orange);
    TileButton(tiles, Symbol::Mask, "Heroes", Tone::Purple);
    // The badges take the node that TileButton returns, so they sit on that tile and add no cell
    // to the grid.
    AlertBadge(TileButton(tiles, Art::Gift, "Daily", Tone::Blue));
    AdvertBadge(TileButton(tiles, Art::Coins, "Free coins", Tone::Magenta));
    tiles.ChildrenEnter(Enter::FromLeft);
    const Node actions = Column(body, 20).Aligned(kBottomRight).At(kBottomRight, {-30, 30});
    Button(actions, Symbol::Map, "Modes", Tone::Blue);
    const Node play = BlankButton(actions, {360, 130}, Tone::Lime).Pulse();
    ButtonLabel(play, "Play", 76);
    // Hung on the play button itself, so the tag moves with its pulse.
    Tag(play, "Level : 12", Tone::Magenta).Over(kTop);
    return page;
}

/// Draws the page in the studio camera's space, with a live hero in the middle and its name tag in front.
void ShowWithHero(Studio& studio, const Page& page, float height) {
    studio.camera().studioLighting = true;
    studio.Look({}, kForward, 60);
    // The canvas is switched to the studio camera before Place, so that the page and the hero are
    // drawn in the same space and can overlap in depth.
    const Ref<ui::Canvas> canvas = page.root;
    canvas->mode = ui::CanvasMode::Camera;
    canvas->camera = studio.camera();
    const StandParts stand = ModelStand(page.body, height, 2.2f);
    // The hero is a child of the stand's stage, so it follows the layout when the window changes
    // shape.
    const Ref<Object> hero = NewObject("Hero", stand.stage);
    BuildCharacterModel(CharacterName{}, hero);
    Armed(hero);
    Tag(InFrontOfModels(stand.root.At(kCentre, {0, -40})), "Captain", Tone::Magenta, 44).At(kBottom, {0, 10});
    Place(page.root);
}

GALLERY_SHEET(theme_home) {
    ShowWithHero(studio, Home(), 460);
    SaveShapes(studio);
}

GALLERY_SHEET(theme_prize) {
    // The home page with its own hero is put up first, and the popup with a smaller one, 340 high
    // against 460, goes over it.
    ShowWithHero(studio, Home(), 460);
    const Page page = Popup("Prize");
    const DialogParts dialog = Dialog(page.body, "New hero!", {1000, 560}, Tone::Orange);
    Rays(dialog.body, 440);
    const ui::Sprite avatar = ui::Sprite::FromTexture(CharacterAvatar(CharacterName{}));
    FramedPicture(dialog.body, avatar, {200, 170}).At(kTopLeft, {20, -20});
    FramedPicture(dialog.body, ui::Sprite::Picture("backdrop_arena"), {200, 200}, kRound).At(kBottomLeft, {20, 10});
    Label(dialog.body, "Tap to continue", 26).At(kBottomRight).Blinks();
    Button(dialog.body, Symbol::Cart, "Unlock everything", Tone::Gold).At(kMiddleRight);
    ShowWithHero(studio, page, 340);
    studio.Save(Settled(studio, kWide));
}

GALLERY_SHEET(theme_dialog) {
    Place(Home().root);
    const Page page = Popup("Settings");
    const DialogParts dialog = Dialog(page.body, "Settings", {680, 600});
    CloseButton(dialog.panel, {});
    const Node column = Column(dialog.body, 14).Fill();
    // Makes one row with its icon and name on the left and returns the well, so that the caller
    // can hang a switch or slider on the right.
    const auto setting = [&](Symbol symbol, std::string name) {
        const Node well = Well(column, {600, 80});
        Amount(well, symbol, std::move(name)).At(kMiddleLeft, {18, 0});
        return well;
    };
    Switch(setting(Symbol::Sound, "Sound"), true).At(kMiddleRight, {-14, 0});
    Switch(setting(Symbol::Vibrate, "Vibration"), false).At(kMiddleRight, {-14, 0});
    Slider(setting(Symbol::Target, "Aim"), 300, 0.6f).At(kMiddleRight, {-30, 0});
    Paragraph(column, "Watch a short video to claim <color=yellow>1,000 coins</color>, or come back tomorrow for more.",
              580);
    const Node buttons = Row(column, 20);
    Button(buttons, "Quit", Tone::Red).Sized(240, 84);
    AdvertButton(buttons, "Claim 2x");
    Place(page.root);
    studio.Save(Settled(studio, kWide));

    // The dialog is still up, so the second picture shows it together with a strip 80 high along
    // the bottom edge.
    const Page banner = Screen("Banner", Backdrop::None);
    Shape(banner.root, {}, {640, 80}).At(kBottom).Add<ui::ScreenReserve>();
    Place(banner.root);
    studio.Save(Settled(studio, kWide), "banner");
}

GALLERY_SHEET(theme_levels) {
    const Page page = Screen("Levels", Backdrop::Blue);
    TopBar(page.body, "Select mission", Nothing(page.body));
    Wallet(page.body);
    // Hangs the tabs 6 units below the header, and moves with it if kHeaderHeight changes.
    const Node tabs = Row(page.body).At(kTop, {0, -kHeaderHeight - 6});
    for (const std::string name : {"Maze", "Stadium", "Cover"}) Tab(tabs, name, name == "Maze");
    const ScrollParts grid = ScrollGrid(page.body, {200, 190}, 2);
    grid.view.Fill({0, 180, 0, 70});
    for (int i = 0; i < 20; ++i) {
        // The index stands for progress: 0 to 3 are finished levels, 4 is the current one and
        // carries the selection, and from 5 on the cards are locked and show a padlock in place of
        // a number.
        const Node card = Clickable(Card(grid.content, {}, i < 4 ? Tone::Purple : i == 4 ? Tone::Orange : Tone::Slate));
        if (i == 4) Selection(card);
        Splat(card, Faded(kWhite, 0.2f), 160, i).At(kCentre, {0, 14});
        (i <= 4 ? Title(card, std::to_string(i + 1), 88) : Picture(card, Art::Padlock, 84)).At(kCentre, {0, 20});
        // Finished levels alternate between 3 and 2 stars; the rest show none lit.
        Stars(card, 3, i < 4 ? 3 - i % 2 : 0).At(kBottom, {0, 18});
    }
    Scrollbar(page.body, grid.view, 600).At(kBottom, {0, 18});
    Place(page.root);
    SaveShapes(studio);
}

GALLERY_SHEET(theme_victory) {
    const Page page = Screen("Victory", Backdrop::Purple);
    Rays(page.body, 640).At(kCentre, {-300, -10});
    Picture(page.body, Art::Trophy, 280).At(kCentre, {-300, -10}).Bob();
    Ribbon(page.body, "Victory!", Tone::Magenta).At(kTop, {0, -44}).Enters(Enter::Stamp);
    const Node stats = Column(Panel(page.body, {480, 310}).At(kCentre, {220, -10}), 10).Fill(20);
    // The fills are set directly on the images, from well filled down to 0.03, to show a bar that
    // is almost empty.
    StatBar(stats, Symbol::Target, "Accuracy", 400, Tone::Lime).fill.Get<ui::Image>()->SetFill(0.8f);
    StatBar(stats, Symbol::Bolt, "Fire rate", 400, Tone::Gold).fill.Get<ui::Image>()->SetFill(0.45f);
    StatBar(stats, Symbol::Heart, "Health", 400, Tone::Red).fill.Get<ui::Image>()->SetFill(0.03f);
    Amount(stats, Art::Coin, "+1,250", 60);
    const Node buttons = Row(page.body, 28).At(kBottom, {0, 48});
    IconButton(buttons, Symbol::Home, Tone::Blue, {}, 84);
    AdvertButton(buttons, "Get free coins");
    Button(buttons, Art::Coin, "7000", Tone::Lime);
    QuietButton(buttons, "No thanks");
    Place(page.root);
    studio.Save(Settled(studio, kWide));
}

GALLERY_SHEET(theme_hud) {
    studio.AddFloor();
    studio.Look({0, 2, -6}, {0, 1.4f, 0}, 60);
    const Page page = Hud("Hud");
    const Node body = page.body;
    SwipePad(body);
    // Kept so that it can be switched on for the second picture.
    const Node stain = Stain(body);
    Joystick(body);
    FireButton(body).At(kBottomRight, {-130, 120});
    FireButton(body, 96).At(kMiddleLeft, {60, 70});
    KeyCap(TouchButton(body, Symbol::Jump, "Jump"), "Space").At(kBottomRight, {-26, 250});
    TouchButton(body, Symbol::Crouch, "Crouch").At(kBottomRight, {-26, 30});
    KeyCap(TouchButton(body, Symbol::Reload, "Reload"), "R").At(kBottomRight, {-300, 40});
    TouchButton(body, Symbol::Zoom, "Zoom").At(kBottomRight, {-170, 300});
    HudButton(body, Symbol::Pause, {}).At(kTopRight, {-20, -16});
    Bar(body, {300, 34}, Tone::Lime, 0.7f).root.At(kTopLeft, {44, -28});
    Picture(body, Symbol::Heart, 62).At(kTopLeft, {14, -14}).Tinted(kRed);
    const Node counters = Row(body).At(kTop, {0, -16});
    HudCounter(counters, Symbol::Clock, "2:05");
    HudCounter(counters, Symbol::Mask, "3/12");
    // The dial's root is positioned first and then serves as the parent of the picture, which puts
    // the pallet inside the dial.
    Picture(Dial(body, 110, kCyan, 0.7f).root.At(kTopRight, {-120, -16}), Art::Pallet, 56);
    Picture(body, Art::CrosshairRifle, 56);
    PointerHint(body);
    // Fed before the page is placed, so that the mouse has already been used when the page first
    // runs.
    Input::FeedMouseMove({}, {1, 0});
    Place(page.root);

    // A rival ahead, with its health bar over its head.
    const Ref<Object> rival = NewObject("Rival", {}, {1, 0, 0});
    // The camera looks along +z, so 180 would face it squarely; 200 turns the rival a little to
    // one side.
    rival->SetRotation(Euler(0, 200, 0));
    BuildRivalModel(rival);
    Armed(rival);
    const Node overhead = NewObject("Overhead");
    overhead.Add<ui::Canvas>()->mode = ui::CanvasMode::World;
    overhead->SetLocalPosition({1, 2.25f, 0});
    // One canvas unit becomes a hundredth of a world unit, so the bar of 100 by 18 is 1 wide and
    // 0.18 high.
    overhead->SetLocalScale(Vec3(0.01f));
    Bar(overhead, {100, 18}, Tone::Red, 0.6f);
    studio.Save(Settled(studio, kWide));
    // The plain picture is already saved at this point. The second one adds the stain and a held
    // pointer key, and runs 0.4 seconds for both to show.
    stain->SetActive(true);
    Input::FeedKey(ui::kPointerKey, true);
    studio.RunFor(0.4f);
    studio.Save(studio.Shoot(), "hit");
}

GALLERY_SHEET(theme_pictures) {
    const Page page = Screen("Pictures", Backdrop::Night);
    const Node column = Column(page.body, 18).Fill();
    const Node symbols = Grid(column, {72, 72}, 14, 10);
    // Counts up to and including Zoom, so a symbol added after it in the enum would be left out;
    // the same goes for Ribbon in the loop below. The tones repeat after eight, so symbol 9 gets
    // tone 1.
    for (int i = 0; i <= static_cast<int>(Symbol::Zoom); ++i) IconButton(symbols, Symbol{i}, Tone{i % 8});
    const Node art = Grid(column, {100, 100}, 11, 8);
    for (int i = 0; i <= static_cast<int>(Art::Ribbon); ++i) Picture(art, Art{i}, 0);
    const Node row = Row(column);
    Dropdown(row, {"Dragon", "Roof top"});
    for (const float size : {14, 18, 24}) Label(row, "Play away 0123", size);
    Paragraph(row, "The quick brown fox, 18 units", 300, 18);
    Place(page.root);
    // One and a half times the usual 1280 by 720, with the same proportions, so that small
    // pictures and text can be judged.
    studio.Save(Settled(studio, {1920, 1080}));
}

}  // namespace
}  // namespace zv::content::theme
