#pragma once

#include "engine/audio/audio.h"
#include "engine/core/behaviour.h"
#include "foundation/tunables.h"

namespace zv::ui {
class Image;
class Text;
}  // namespace zv::ui

namespace zv::VantorUI {

/// The gift meter and the kind of the next gift, as saved.
namespace GiftConstants {

float GetGiftFillPercent();
/// Adds to the meter.
void SetGiftFillPercent(float addPercentage);
void ResetGiftFillPercent();
/// `Coins` when nothing of the saved kind is left to give.
GiftState GetGiftState();
/// Moves on round the hub's flow, past the kinds that have run out.
void SetNextGiftState();

}  // namespace GiftConstants

/// What the two forms of the gift screen share: asking for the advert, and handing the gift over.
class GiftGiver : public Component {
public:
    GiftState currentGiftState = GiftState::Coins;

    void OnClaimGift();

protected:
    void ChooseGift();
    /// Unlocks the first locked item of the chosen kind and goes to show it.
    void HandOver();
};

/// Fills the gift meter by one win's share, and offers the gift when it is full. It sits on the win menu's object.
class GiftFiller : public Behaviour<GiftFiller, GiftGiver> {
public:
    Ref<ui::Text> lblFillPercent;
    Ref<ui::Image> imgGift;
    Ref<Object> giftPanel;
    // Any of these may be left out. They are away while the meter runs up to a gift.
    Ref<Object> btnClaim;
    Ref<Object> btnRewardedClaim;
    Ref<Object> btnGiftClaim;
    Ref<Object> btnHome;
    float fillDelay = 0.6f;
    float fillDuration = 1;
    int noOfLoopsToFill = 25;

    void GiveGift();

private:
    void OnCreate() override;
    void OnEnable() override;

    Sequence FillMeter();
    Sequence RunUp(float from, float share);
    void ShowPercent(float percent);
    void ShowButtons(bool shown);
};

/// The gift as a menu of its own, `Story_Gift`.
class GiftMenuController : public Behaviour<GiftMenuController, GiftGiver> {
public:
    Ref<Object> btnLoseGift;
    Ref<Object> btnClaimGift;
    Sound giftSound;
    Sound giftFillSound;
    bool shouldShowNativeBannerOnLoseGift = false;
    int loopCountsForFillSound = 5;
    int currentLoopIndex = 0;

    void GiveGift();
    void OnLoseGift();
    void PlayGiftSound();
    void PlayGiftFillSound();
    void ActivateLoseGiftButton();
    void ChangeButtonsActiveState(bool active);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace zv::VantorUI
