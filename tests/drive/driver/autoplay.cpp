/*
 * Plays a running mode by itself until one of the result menus opens. Each time the wait checks
 * its condition, the Autopilot thinks once: it answers whatever popups are open or, if there are
 * none, hands the player to the first play style that suits the situation. Both act through the
 * same thumbs_, which are committed once at the end of each thought.
 */
#include "drive/driver/autoplay.h"

#include "combat/hud/hud_manager.h"
#include "combat/hud/hud_widgets.h"
#include "drive/driver/observations.h"
#include "foundation/modes/mode_manager.h"
#include "kit/health/character_health.h"

namespace zv::drive {
namespace {

constexpr std::string_view kResultMenus[] = {"Story_Win", "Story_Defeat", "Story_Revive", "Multiplayer_Gameover"};

/// The popups that stop a level, and the buttons that decline them.
constexpr std::pair<std::string_view, const char*> kRefusals[] = {{"PowerUpsPopup", "OnContinue"},
                                                                  {"BuyPallets", "OnCloseBtn"},
                                                                  {"WeaponTrailShop", "BackButtonClickListner"},
                                                                  {"CharacterTrailShop", "BackButtonClickListner"}};

std::optional<std::string> OpenResultMenu() {
    const std::vector<std::string> menus = OpenMenus();
    const auto found = std::ranges::find_first_of(menus, kResultMenus);
    return found == menus.end() ? std::nullopt : std::optional(*found);
}

bool MayRespawn() {
    const Ref<Vantor::HudManager> hud = Vantor::HudManager::instance;
    return hud && hud->respawanSplash && hud->respawanSplash->canRevive;
}

}  // namespace

Autopilot::Autopilot(bool immortal) : immortal_(immortal) {
    // The order is the priority, since Think takes the first style that suits. At least one must
    // suit whenever the player is active and no popup is open, because Think uses what it finds
    // without a check.
    styles_.push_back(MakePupil());
    styles_.push_back(MakeDragonSlayer());
    styles_.push_back(MakeSniper());
    styles_.push_back(MakeRunner());
    styles_.push_back(MakeFlagGuard());
    styles_.push_back(MakeHunter());
}

void Autopilot::Think() {
    const Ref<Object> player = RunningMode() ? RunningMode()->player() : nullptr;
    const Ref<Kelvro::CharacterHealth> health = player ? player->Get<Kelvro::CharacterHealth>() : nullptr;
    // Only health above zero is topped up, so an immortal player who loses everything in one blow
    // still dies.
    if (immortal_ && health && health->Health > 0) health->Health = health->MaxHealth;

    if (!DealWithPopups() && player && player->active()) {
        const auto style = std::ranges::find_if(styles_, [](const auto& candidate) { return candidate->Suits(); });
        (*style)->Play(thumbs_, *player);
    }
    thumbs_.Commit();
}

bool Autopilot::DealWithPopups() {
    const std::vector<std::string> popups = OpenPopups();
    for (const auto& [popup, button] : kRefusals) {
        if (std::ranges::count(popups, popup) > 0) thumbs_.Tap(button);
    }
    if (MayRespawn()) thumbs_.Tap("doRevive");
    // True for any open popup, even one that is not in the list of refusals, so no style plays
    // while one is up. An offer to respawn does not count as a popup.
    return !popups.empty();
}

std::string Autoplay(Game& game, float maxSeconds, bool immortal) {
    {
        // Lives in a scope of its own so that the pilot is gone, and its fingers lifted, before
        // the step that follows.
        Autopilot pilot(immortal);
        const auto playOn = [&] {
            // Checked before thinking, so the pilot makes no further touch once a result menu is
            // open.
            if (OpenResultMenu()) return true;
            pilot.Think();
            return false;
        };
        game.WaitUntil(playOn, "a result menu", maxSeconds);
    }
    const std::string menu = *OpenResultMenu();
    // The lifted fingers reach the game before the caller's next touch.
    game.Step();
    return menu;
}

}  // namespace zv::drive
