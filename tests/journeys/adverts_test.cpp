#include "engine/platform/preferences.h"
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

}  // namespace
}  // namespace zv::drive
