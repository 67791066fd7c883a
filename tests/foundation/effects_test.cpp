/*
 * Runs timed effects for set spans and checks the state they have reached, from tweens and fades
 * to typed text, delayed calls and the coin header. Components are set up on a template widget
 * first, and Place then puts it into the world, so they start with the test's values. Expected
 * values follow from the seconds run since then. Where the time scale is 0, the test shows whether
 * an effect keeps going during a pause.
 */
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/effects/fades.h"
#include "foundation/effects/swings.h"
#include "foundation/effects/transitions.h"
#include "foundation/effects/type_writer.h"
#include "foundation/screens/header_updater.h"
#include "foundation/settings/game_constants.h"
#include "foundation/util/timed_components.h"
#include "support/engine/engine_test.h"

namespace zv {
namespace {

class Effects : public EngineTest {
protected:
    Ref<Object> widget = NewTemplate("Widget");
};

TEST_F(Effects, AJellyEasesBouncesAndRemovesItselfWhenItIsOneTime) {
    const auto jelly = widget->Add<TransitionJelly>();
    jelly->from = Vec3(1);
    jelly->to = Vec3(5);
    jelly->easing = EaseType::EaseInQuad;
    jelly->tweenType = TweenType::PingPong;
    jelly->oneTime = false;
    int ends = 0;
    jelly->completeAction.Add(widget, [&] { ++ends; });
    Place(widget);

    RunFor(0.5f);
    // Half way through a leg of 1 s the quadratic easing gives 0.5 * 0.5 = 0.25, so the scale is 1
    // + 4 * 0.25 = 2.
    EXPECT_NEAR(widget->localScale().x, 2, 0.1f);
    RunFor(1.6f);
    // At 2.1 s the way there and the way back have each ended once.
    EXPECT_EQ(ends, 2);
    // Set during the third leg, which runs from 1 to 5. That leg ends at 3 s, and the component
    // goes and leaves the scale at 5.
    jelly->oneTime = true;
    RunFor(1);
    EXPECT_FALSE(jelly);
    EXPECT_EQ(widget->localScale(), Vec3(5));
}

TEST_F(Effects, AFaderGoesBlackAndBackWhileTheGameIsPaused) {
    const auto image = NewObject("Black", widget)->Add<ui::Image>();
    const auto fader = widget->Add<Fader>();
    fader->fadeInDuration = fader->fadeOutDelay = fader->fadeOutDuration = 0.5f;
    Time::SetScale(0);
    Place(widget);
    // Read every 0.25 s: the fade in is half done, then complete, black holds until 1 s, and at
    // 1.25 s the fade out is half done.
    for (const float alpha : {0.5f, 1.0f, 1.0f, 1.0f, 0.5f}) {
        RunFor(0.25f);
        EXPECT_NEAR(image->color.a, alpha, 0.06f);
    }
    RunFor(0.3f);
    // The fade out ends at 1.5 s, and by 1.55 s the whole widget has been removed, not just the
    // fader.
    EXPECT_FALSE(widget);
}

TEST_F(Effects, APulseReturnsToItsScaleAndStopsWhereItIsDisabled) {
    const auto pulse = widget->Add<ScaleAnimator>();
    pulse->animationDuration = 1;
    pulse->maxScaleDifference = 0.2f;
    Place(widget);
    RunFor(2.15f);
    EXPECT_NEAR(widget->localScale().x, 1, 1e-3f);
    RunFor(1.1f);
    pulse->SetEnabled(false);
    RunFor(1);
    // Disabled at its peak of 1 + 0.2, the pulse stays there and does not go back to 1.
    EXPECT_NEAR(widget->localScale().x, 1.2f, 1e-3f);
}

TEST_F(Effects, ARotatorSwingsThereAndBack) {
    widget->Add<Rotator>()->desiredRotation = {0, 90, 0};
    Place(widget);
    RunFor(1.5f);
    EXPECT_NEAR(widget->eulerAngles().y, 90, 2);
    RunFor(2);
    EXPECT_NEAR(widget->eulerAngles().y, 0, 2);
}

TEST_F(Effects, ATypeWriterTypesItsWholeLineEvenAfterBeingCutShort) {
    const auto text = widget->Add<ui::Text>();
    text->text = std::string(40, 'a');
    const Ref<Object> next = widget->Add<UI2DTextTypeWriter>()->ConitnueButton = NewObject("Next", widget);
    Time::SetScale(0);
    Place(widget);
    RunFor(1);
    // About 20 letters a second, so the line of 40 needs 2 s. The clock runs on although the game
    // is paused.
    EXPECT_NEAR(text->plainText().size(), 20, 1);
    EXPECT_EQ(text->text, std::string(40, 'a')) << "the whole line is laid out while it types";
    EXPECT_FALSE(next->active());

    widget->SetActive(false);
    // Cutting the effect short shows the whole line. Enabling it again starts from the first
    // letter.
    EXPECT_EQ(text->plainText().size(), 40u);
    widget->SetActive(true);
    EXPECT_LE(text->plainText().size(), 1u);
    RunFor(2.1f);
    EXPECT_EQ(text->plainText().size(), 40u);
    // The button appears only once the line is complete.
    EXPECT_TRUE(next->active());
}

TEST_F(Effects, ADelayedCallWaitsInFullEachTimeAndOnlyInItsOwnClock) {
    int calls = 0;
    widget->Add<DelayedFunctionCall>()->functionsToCall.Add(widget, [&] { ++calls; });
    Place(widget);
    RunFor(1.1f);
    // Switching off and on starts the wait afresh, so the next call needs a full second again.
    widget->SetActive(false);
    widget->SetActive(true);
    RunFor(0.5f);
    Time::SetScale(0);
    RunFor(2);
    // Only 0.5 s of the new wait has passed, since the 2 s at time scale 0 do not count. Another
    // 0.6 s completes it.
    EXPECT_EQ(calls, 1);
    Time::SetScale(1);
    RunFor(0.6f);
    EXPECT_EQ(calls, 2);
}

TEST_F(Effects, AHeaderFollowsTheBalanceOnlyWhileItIsEnabled) {
    const auto coins = widget->Add<HeaderUpdater>()->coinsText = widget->Add<ui::Text>();
    Place(widget);
    GameConstants::AddCoins(1500);
    widget->SetActive(false);
    GameConstants::AddCoins(13500);
    // The balance is 15000 by now, but the disabled header still shows what it last wrote.
    // Enabling it must fetch the current balance without waiting for another change.
    EXPECT_EQ(coins->text, "1,500");
    widget->SetActive(true);
    EXPECT_EQ(coins->text, "15k");
}

}  // namespace

}  // namespace zv
