#pragma once

#include "menus/common/menu_parts.h"
#include "menus/common/screen_controller.h"

namespace zv::ui {
class Frame;
class ScrollView;
class Toggle;
}  // namespace zv::ui

namespace zv::VantorUI {

/// One card for each story episode and one for team matches. A locked card says what unlocks it.
class ModeSelectionMenuController : public Behaviour<ModeSelectionMenuController, MenuController> {
public:
    struct modeCard {
        /// It stands aside for the lock.
        Ref<ui::Frame> modeLabel;
        Ref<Object> modeLock;
        Ref<Object> self_GO;
    };

    ModeSelectionMenuController() : Behaviour(MenuState::UI_ModeSelection) {}

    /// In the order of the modes.
    std::vector<modeCard> modeCards;
    Ref<ui::ScrollView> scrollRectButtons;
    /// The offer to unlock every arena, and its counter.
    Ref<Object> ButtonUnlockAllLevels;
    Ref<Object> AdsForLevelsUnlocking;
    Ref<Object> ButtonTryAnyLevel;
    Ref<ui::Toggle> showLevelsMenuToggle;
    Ref<Object> testingButtons;
    ui::Sprite normalSprite;
    ui::Sprite selectedSprite;
    ui::Sprite lockedSprite;

    void btnModeOnClick(int mode);
    void btnBackOnClick() { SetMenuToDisplay(MenuState::UI_Home); }
    void btnUnlockAllArenasOnClick();
    void btnUnlockAllLevelsOnClick() { RequestAdvert(AdsRewards::UnlockAllLevelsModeSelectionMenu); }
    void btnTryAnyLevelOnClick() { RequestAdvert(AdsRewards::TryAnyLevelModeSelectionMenu); }
    void OnShowLevelsMenuToggle();

    void UnlockAllArenas();
    void UnlockAllLevels();
    void UnlockAllLevelsOnTrial();
    void ShowLocks();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnBackKey() override { btnBackOnClick(); }

    void ShowOffers();
    Sequence HighlightCard(Ref<Object> card);
    void ExplainLock(int mode);
    void OpenStoryMode();
};

/// On a mode card: how far the player has come in that story episode.
class ModeCompletionTracker : public Behaviour<ModeCompletionTracker> {
public:
    Ref<ui::Image> imgFill;
    Ref<ui::Text> lblPercentage;
    int modeNo = 0;

private:
    void OnEnable() override;
};

}  // namespace zv::VantorUI
