#pragma once

#include "engine/ui/queries.h"
#include "engine/ui/scroll_view.h"
#include "foundation/data_holder.h"
#include "foundation/screens/popups_manager.h"
#include "foundation/screens/scene_and_menu_manager.h"
#include "foundation/settings/game_constants.h"
#include "shop/catalogues.h"
#include "shop/selection/selection_menu.h"
#include "support/game/journey.h"
#include "support/game/save.h"

namespace zv::drive {

/// A returning player who goes shopping.
class ShopJourney : public Journey {
protected:
    /// To the home menu, past the pallets that every launch brings and until the first advert has loaded.
    void GoHome(const Save& save = {}) {
        Launch({.saved = save});
        Tap("btnCloseOnClick");
        Wait(kAdvertSeconds);
    }

    /// From home into the fight of the next level.
    void PlayLevel() {
        Tap("Listener_PlayButton");
        AwaitFight();
    }

    void AwaitFight() {
        const auto hasBegun = [this] {
            if (CanTap("OnContinue")) Tap("OnContinue");
            return ModeStep() == "GAMEPLAY" && OpenPopups().empty();
        };
        game().WaitUntil(hasBegun, "the fight");
        // The gun has to be drawn.
        Wait(2);
    }

    /// Taps a button that asks for an advert, and waits for the outcome and until the next may be asked for.
    void Watch(const std::string& name, const std::string& which = {}) {
        Tap(name, which);
        Wait(kAdvertSeconds);
    }

    /// Like `Watch`, but the advert is closed early.
    void Abandon(const std::string& name, const std::string& which = {}) {
        game().SetAdverts(Adverts::Cancel);
        Watch(name, which);
        game().SetAdverts(Adverts::Reward);
    }

    /// Lets the entrances finish, then snaps the screen at three shapes, at each of which every control a touch
    /// reaches, a scrollbar as much as a button, must be a fingertip wide. The developers' keys of the testing mode
    /// are packed tighter.
    void Look(const std::string& name) {
        constexpr float kFingertipPixels = 48;
        Wait(1);
        // 4:3, a wide phone, and last the shape the journey plays at.
        for (const auto [width, height] : {std::pair(1024, 768), {2340, 1080}, {1280, 720}}) {
            game().world().SetScreenSize({width, height});
            Wait(0.05f);
            Snap(fmt::format("{}_{}x{}", name, width, height));
            if (game().world().settings().testing) continue;
            for (const ui::ControlInfo& control : ui::VisibleControls()) {
                const bool isTarget = !control.handlers.empty() || control.control->object().Get<ui::Scrollbar>();
                if (!control.reachable || !isTarget) continue;
                EXPECT_GE(std::min(control.rect.size().x, control.rect.size().y), kFingertipPixels)
                    << name << " " << width << "x" << height << ": " << control.name;
            }
        }
    }

    static DataHolder& hub() { return *DataHolder::instance; }
    static int Coins() { return GameConstants::GetTotalCoins(); }
    static int LockedGuns() { return VantorUI::Armoury().LockedWeaponsCount(); }
    static int LockedHeroes() { return VantorUI::Roster().LockedCharactersCount(); }
    static std::string ChosenGun() { return VantorUI::Armoury().GetSelectedWeapon()->weaponGameName; }
    static std::string ChosenHero() { return VantorUI::Roster().GetSelectedCharacter()->characterGameName; }
    static bool CanTap(const std::string& name) { return Holds(Condition::Button, name); }
    /// An unlocked item on show is the player's choice, as browsing to it makes it.
    static bool ShowsTheChoice() {
        const VantorUI::SelectionMenu& showroom = *Find<VantorUI::SelectionMenu>();
        return showroom.shownIndex() == showroom.shelf().selected();
    }
    /// By its name in the shop.
    static std::string GunInHand();
    static bool IsPlayedAs(CharacterName name);

private:
    static constexpr float kAdvertSeconds = 4;
};

}  // namespace zv::drive
