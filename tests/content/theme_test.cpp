/*
 * Builds pages with the theme's helpers and examines them through the ui queries and raw touches.
 * It covers the layout on three screen shapes, a tap during an entrance animation, and a coin
 * label that has to keep up with the balance.
 */
#include "content/theme/theme.h"

#include "engine/input/input.h"
#include "engine/ui/queries.h"
#include "foundation/settings/game_constants.h"
#include "support/engine/engine_test.h"

namespace zv::content::theme {
namespace {

using ThemeTest = EngineTest;

/// A template with a control in every place where the theme puts one itself.
Page Sample(Handler<> handler) {
    const Page page = Screen("Sample", Backdrop::Blue);
    TopBar(page.body, "Select character", handler);
    Wallet(page.body, handler, handler);
    const DialogParts dialog = Dialog(page.body, "Settings", {700, 420});
    CloseButton(dialog.panel, handler);
    const Node grid = Grid(dialog.body, {300, 84}, 2).Fill();
    AdvertButton(grid, "Unlock all weapons", handler);
    Button(grid, Art::Coin, "Buy for 1,000,000", Tone::Gold, handler);
    SwitchButton(grid, handler);
    QuietButton(page.body, "No thanks", handler).At(kBottom);
    return page;
}

TEST_F(ThemeTest, ACopiedScreenIsUsableOnEveryShapeAndClearOfTheBanner) {
    // The handler does nothing, because this test only measures the controls and never taps one.
    Instantiate(Sample(Handler<>(NewObject("Owner"), [] {})).root);
    const Page advert = Screen("Advert", Backdrop::None);
    const Ref<ui::ScreenReserve> banner = Shape(advert.root, {}, {640, 64}).At(kBottom).Add<ui::ScreenReserve>();
    Place(advert.root);

    for (const Size size : {Size(1280, 720), Size(1024, 768), Size(2520, 1080)}) {
        world().SetScreenSize(size);
        RunFor(1);
        // The usable area reaches from the screen's corner to the near edge of the banner, with
        // 0.1 of slack for rounding. It is worked out anew for each size, since the banner moves
        // with the screen.
        const Rect room{{-0.1f, -0.1f}, Vec2(size.x, banner->frame().ScreenRect().min.y) + 0.1f};
        const std::vector<ui::ControlInfo> controls = ui::VisibleControls();
        // Sample passes its handler on eight times, two of them to the wallet, so adding a control
        // there changes this number.
        EXPECT_EQ(controls.size(), 8u);
        for (const ui::ControlInfo& control : controls) {
            EXPECT_TRUE(control.reachable && room.Contains(control.rect.min) && room.Contains(control.rect.max))
                << control.name << " at width " << size.x;
        }
        for (const ui::TextInfo& text : ui::VisibleTexts()) EXPECT_FALSE(text.overflows) << text.text;
    }
}

TEST_F(ThemeTest, ButtonsCanBeTappedWhileTheyAreStillArriving) {
    const Page page = Popup("Popup");
    // The count starts at 0, since make_shared value-initialises it. Sharing it lets the handler
    // in the template and the one in its instance raise the same number.
    const auto clicks = std::make_shared<int>();
    Button(Dialog(page.body, "Hello", {500, 300}).body, "OK", Tone::Lime, {page.root, [clicks] { ++*clicks; }})
        .Enters(Enter::FromLeft);
    Instantiate(page.root);
    Step();
    // Only one step has run, so the button is still on its way in. The touch aims at where it is
    // now, not at where it will come to rest.
    const Vec2 middle = ui::VisibleControls().at(0).rect.centre();
    Input::FeedTouch(0, Input::TouchPhase::Began, middle);
    Input::FeedTouch(0, Input::TouchPhase::Ended, middle);
    Step(2);
    EXPECT_EQ(*clicks, 1);
}

TEST_F(ThemeTest, WalletShowsTheBalanceAndFollowsIt) {
    GameConstants::AddCoins(250);
    // The label is made after the first coins were added, so it has to read the balance at once
    // and not just react to later changes. Reading 250 also requires that the balance began at
    // zero.
    const Ref<ui::Text> coins = Wallet(Hud("Hud", NewObject("Scene")).body).coinsLabel;
    EXPECT_EQ(coins->text, "250");
    GameConstants::AddCoins(50);
    EXPECT_EQ(coins->text, "300");
}

}  // namespace
}  // namespace zv::content::theme
