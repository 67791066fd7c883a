#pragma once

#include "engine/core/behaviour.h"
#include "kit/common/hud.h"

namespace zv::ui {
class Image;
class Text;
}  // namespace zv::ui

namespace zv::VantorUI {
class GameControlsController;
}

namespace zv::Vantor {

class AutoFireController;
class BloodStain;
class CountDownTimmer;
class EnemyActionUI;
class EnemyCounter;
class MapCanvasController;
class MultiplayerFooter;
class PlayerControlsManager;
class PlayerHealthBar;
class ReloadSplash;
class RespawanSplash;

/// The hub of a level's HUD, on the root of its canvas.
class HudManager : public Behaviour<HudManager>, public Kelvro::FighterHud {
public:
    /// The HUD that was switched on last.
    static inline Ref<HudManager> instance;

    /// Everything that shows during play; it is hidden for pauses, cutscenes and results.
    Ref<Object> hudPanel;
    Ref<Object> pauseBtn;
    Ref<Object> footer;
    Ref<Object> testingButtons;

    Ref<PlayerControlsManager> playerControlsManager;
    Ref<AutoFireController> autoFireController;
    Ref<PlayerHealthBar> playerHealthBar;
    Ref<PlayerHealthBar> dragonHealthBar;
    Ref<CountDownTimmer> countDownTimmer;
    Ref<EnemyCounter> enemyCounter;
    Ref<EnemyActionUI> enemyActionUI;
    Ref<MultiplayerFooter> multiplayerFooter;
    Ref<BloodStain> stain;
    Ref<ReloadSplash> reloadSplash;
    Ref<RespawanSplash> respawanSplash;
    Ref<MapCanvasController> mapCanvasController;
    Ref<ui::Image> imgPalletsFill;
    Ref<ui::Text> lblTotalPallets;

    /// The way to the pause and result menus.
    Ref<VantorUI::GameControlsController> uiLink;
    /// In a team match, in place of `uiLink`: the `btnPauseOnClick` of its menu hub.
    Handler<> uiLinkMutiplayer;
    /// The state of the testing panel's player switch.
    bool isEnable = true;

    /// Those of `instance`; empty without a HUD.
    static Ref<PlayerControlsManager> Controls();

    /// `time` is the countdown, in seconds.
    void setupStoryHud(float time, int totalNumberOfEnemies);
    void setupBossHud(float time, int totalNumberOfEnemies) { setupStoryHud(time, totalNumberOfEnemies); }
    void setupMultiplayerHud();
    static void EnableCrossHair(bool enabled);
    /// Stops time and switches off the panel and the play camera, which the menu switches on again.
    void onPauseBtn();
    void onGrenadeBtn();

    void ShowPlayerHealth(float fraction) override;
    void ShowDragonHealth(float fraction) override;
    void doStain() override;
    void setupHealthPowerUp(bool offered) override;
    void SetPalletsFillPercentage(float fillAmount) override;
    void UpdateTotalPalletsText() override;
    void doReloadSplash() override;

private:
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace zv::Vantor
