/*
 * Checks the on-screen stick, fire button and swipe pad through the axes and button names that a
 * game reads from Input. Fingers, keys and the mouse are fed in, a frame is stepped, and the
 * resulting axis or button state is compared. Screen y runs downward while the axes count up as
 * positive, so expected values flip the sign of y.
 */
#include "engine/ui/touch_controls.h"

#include "engine/ui/image.h"
#include "engine/ui/ui_test.h"

namespace zv::ui {
namespace {

class TouchControlsTest : public UiTest {
protected:
    TouchControlsTest() {
        fire->button = "Fire";
        fire->keys = {std::string(Input::kMouseLeft)};
        // Runs after the controls below have been made, so they have been through a frame before a
        // test sends its first touch.
        Step();
    }

    static Vec2 Tilt() { return {Input::Axis("Horizontal"), Input::Axis("Vertical")}; }

    Ref<Object> ShowDialog() {
        const Ref<Object> dialog = NewObject("Dialog");
        dialog->Add<Canvas>();
        // The picture takes touches in front of the controls, which is what makes the dialog cover
        // them.
        dialog->Add<Image>()->touchTarget = true;
        Step(2);
        return dialog;
    }

    static constexpr Vec2 kStick{240, 560};
    static constexpr Vec2 kFire{1140, 560};

    // The pad fills the screen, so it is made first: the stick and the button come later and lie
    // in front of it.
    Ref<SwipePad> pad = Make<SwipePad>(root, {1280, 720});
    Ref<Joystick> stick = Make<Joystick>(root, {400, 300}, {-400, -200});
    Ref<TouchButton> fire = Make<TouchButton>(root, {100, 100}, {500, -200});
};

TEST_F(TouchControlsTest, StickTiltsClampsAndReturnsToRest) {
    Down(kStick + Vec2(40, 0));
    // Full tilt is 80 from the centre, so 40 gives one half.
    EXPECT_NEAR(Tilt().x, 0.5f, 0.01f);
    Move(kStick + Vec2(300, -400));
    // The finger is 500 away, far past full tilt. The tilt keeps its direction, 300 / 500 and 400
    // / 500, at length 1.
    EXPECT_NEAR(Length(Tilt() - Vec2(0.6f, 0.8f)), 0, 0.01f);
    stick->blockX = true;
    Step();
    // With x blocked, y alone reaches full tilt. Blocking after the clamp would leave 0.8.
    EXPECT_EQ(Tilt(), Vec2(0, 1));
    Up(kStick);
    EXPECT_EQ(Tilt(), Vec2());

    Down(kStick + Vec2(150, 0));
    EXPECT_EQ(Tilt(), Vec2()) << "a finger beside the stick brings it over";
}

TEST_F(TouchControlsTest, SwipeTurnsEquallyFarAtAnySmoothingWhileOtherFingersPlay) {
    Down(kStick - Vec2(0, 70), 1);
    Down(kFire, 2);
    for (const float smoothing : {0.0f, 1.0f}) {
        pad->smoothing = smoothing;
        Down(kMiddle);
        Up(kMiddle + Vec2(100, -50));
        Vec2 turned;
        // The first reading is taken before the loop's first step, so the frame of the release is
        // counted. Smoothing spreads the turn over later frames, and only the sum must stay the
        // same.
        for (int frame = 0; frame < 90; ++frame, Step()) turned += Vec2(Input::Axis("Mouse X"), Input::Axis("Mouse Y"));
        EXPECT_NEAR(Length(turned - Vec2(100, 50) * pad->swipeGain), 0, 0.01f);
    }
    // Finger 1 has held the stick 70 above its centre throughout, a tilt of about 0.87.
    EXPECT_GT(Tilt().y, 0.8f);
    EXPECT_TRUE(Input::ButtonHeld("Fire"));
}

TEST_F(TouchControlsTest, NameIsHeldUntilItsLastButtonIsReleasedOrHidden) {
    Make<TouchButton>(root, {100, 100})->button = "Fire";
    Step();
    Down(kFire, 0);
    EXPECT_TRUE(Input::ButtonPressed("Fire"));
    Down(kMiddle, 1);
    Up(kMiddle, 1);
    // The second button has been let go, but finger 0 still holds the first.
    EXPECT_TRUE(Input::ButtonHeld("Fire"));
    fire->object().SetActive(false);
    Step();
    EXPECT_TRUE(Input::ButtonReleased("Fire"));
    fire->object().SetActive(true);
    Step();
    // Finger 0 is still down, yet a button that comes back needs a new press.
    EXPECT_FALSE(Input::ButtonHeld("Fire"));
}

TEST_F(TouchControlsTest, KeysWorkOnlyWhileTheStickShowsUncovered) {
    Key("W", true);
    EXPECT_EQ(Tilt(), Vec2(0, 1));
    const Ref<Object> dialog = ShowDialog();
    // W is not released in this test, so the zero here and the one at the end come from the stick
    // being covered or hidden.
    EXPECT_EQ(Tilt(), Vec2());
    Destroy(dialog);
    stick->object().SetActive(false);
    Step();
    EXPECT_EQ(Tilt(), Vec2());
}

TEST_F(TouchControlsTest, ClickStartsMouseLookWhichYieldsToDialogsAndThePointerKey) {
    Input::FeedKey(Input::kMouseLeft, true);
    // A mouse click arrives both as a key and as a touch, so both are fed before one step.
    Down(kMiddle, Input::kMouseTouch);
    Step();
    ASSERT_TRUE(Input::pointerLocked());
    // The click that locks the pointer is used up by that and must not fire as well.
    EXPECT_FALSE(Input::ButtonHeld("Fire"));
    Key(Input::kMouseLeft, false);

    // Fed without a step of its own, so the movement and the press reach the same frame and the
    // axis can be read after Key.
    Input::FeedMouseMove(kMiddle, {10, 20});
    Key(Input::kMouseLeft, true);
    EXPECT_TRUE(Input::ButtonHeld("Fire"));
    EXPECT_FLOAT_EQ(Input::Axis("Mouse Y"), -20 * pad->mouseGain);

    const Ref<Object> dialog = ShowDialog();
    EXPECT_FALSE(Input::pointerLocked());
    // The mouse button is still down, but the dialog takes the name away from it.
    EXPECT_FALSE(Input::ButtonHeld("Fire"));
    Destroy(dialog);
    Step();
    // The lock comes back without another click once the dialog has gone.
    EXPECT_TRUE(Input::pointerLocked());
    Key(kPointerKey, true);
    EXPECT_FALSE(Input::pointerLocked());
}

}  // namespace
}  // namespace zv::ui
