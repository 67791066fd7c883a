/*
 * Plays adverts through the real menus and a running level, and judges them by the stored coin
 * total, the texts on the screen and the layout of the controls. The first test drives an advert
 * by hand from the home menu; the second leaves the game with no advert to show and measures the
 * toast that says so.
 */
#include "engine/platform/preferences.h"
#include "engine/ui/queries.h"
#include "engine/ui/touch_controls.h"
#include "services/adverts/toast.h"
#include "support/game/journey.h"
#include "support/game/save.h"

namespace zv::drive {
namespace {

class WatchingAdverts : public Journey {
protected:
    void LaunchAtHome() {
        Launch({.saved = Save().WithAdvertOffers(), .adverts = Adverts::Manual});
        UntilPopup("PalletsWon");
        Tap("btnCloseOnClick");
        UntilText("LEVEL : 1");
    }

    // Reads the saved preference and not a label, so a coin counter still counting up on the
    // screen cannot upset the comparisons.
    static int Coins() { return Preferences::GetInt("TotalCoins"); }
};

TEST_F(WatchingAdverts, AnAdvertWatchedToTheEndOfItsCountdownPaysOnceAndOneClosedEarlyNothing) {
    LaunchAtHome();
    const int coins = Coins();
    Tap("btnGetCoinsOnClick");
    UntilText("Keep watching to earn your reward");
    Wait(3);
    EXPECT_EQ(Coins(), coins);
    UntilPopup("CoinsWon");
    Tap("btnCloseOnClick");
    // Time for a second payment to arrive, were there one: the total must stand at exactly 1000
    // more.
    Wait(3);
    EXPECT_EQ(Coins(), coins + 1000);

    Tap("btnGetCoinsOnClick");
    Wait(2);
    Tap("CloseAdvert");
    Wait(3);
    EXPECT_FALSE(Shows("Keep watching to earn your reward"));
    EXPECT_FALSE(Shows("You have received 1000 coins"));
    EXPECT_EQ(Coins(), coins + 1000);
}

TEST_F(WatchingAdverts, InPlayTheToastOfAMissingAdvertHidesNoControlNorTheStick) {
    // At 4:3 the strip's place at the bottom runs over the stick.
    Launch({.world{.screenSize = {1024, 768}},
            .saved = Save().WithAdvertOffers().AtLevel(0, 3).With("StoryTutorialPlayed", 1),
            .adverts = Adverts::NoFill});
    UntilMenu("UI_Home");
    while (!OpenPopups().empty()) PressBack();
    Tap("Listener_PlayButton");
    UntilPopup("PowerUpsPopup");
    Tap("OnContinue");
    UntilStep("GAMEPLAY");
    // The first try waits a moment for an advert; the second is told there is none.
    Tap("Listener_OnAirStrike");
    Wait(6);
    Tap("Listener_OnAirStrike");
    // The toast is photographed and measured soon after the second tap, while it is still up.
    Wait(0.1f);
    Snap("play_toast_1024");

    const Ref<Toast> toast = Find<Toast>();
    ASSERT_TRUE(toast);
    const Rect strip = toast->object().Get<ui::Frame>()->ScreenRect();
    const auto overlaps = [&](const Rect& rect) { return ui::HasArea(ui::Overlap(strip, rect)); };
    for (const ui::ControlInfo& control : ui::VisibleControls()) {
        // Controls that cannot be reached or have no handler lose nothing under the strip, so they
        // are passed over.
        if (control.reachable && !control.handlers.empty()) {
            EXPECT_FALSE(overlaps(control.rect)) << control.handlers[0].name;
        }
    }
    EXPECT_FALSE(overlaps(Find<ui::Joystick>()->base->ScreenRect()));
}

}  // namespace
}  // namespace zv::drive
