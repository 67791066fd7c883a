/*
 * Feeds keys, mouse and fingers as a platform would and checks what the game then reads. What is
 * fed shows from the next frame on, so the tests feed, step and then look. Presses are followed
 * through three ways of reading: state for a frame, taking a press so that nobody else gets it,
 * and buttons read from physics steps, which do not keep pace with frames.
 */
#include "engine/input/input.h"

#include <functional>

#include "support/engine/engine_test.h"

namespace zv {
namespace {

using Inputs = EngineTest;
using enum Input::TouchPhase;

TEST_F(Inputs, AClickWithinOneFrameIsSeenAsAPressAndThenARelease) {
    Input::FeedMouseMove({10, 20}, {});
    Input::FeedKey(Input::kMouseLeft, true);
    Input::FeedKey(Input::kMouseLeft, false);
    // Press and release arrive together but are spread over two frames, or the game would miss the
    // click; the left mouse button also shows as a touch.
    for (const Input::TouchPhase phase : {Began, Ended}) {
        Step();
        ASSERT_EQ(Input::touches().size(), 1u);
        EXPECT_EQ(Input::touches()[0].phase, phase);
        EXPECT_EQ(Input::touches()[0].position, Vec2(10, 20));
        EXPECT_EQ(Input::KeyPressed(Input::kMouseLeft), phase == Began);
        EXPECT_EQ(Input::KeyReleased(Input::kMouseLeft), phase == Ended);
    }
    Step();
    EXPECT_TRUE(Input::touches().empty());
}

TEST_F(Inputs, EachPressIsTakenOnce) {
    Input::FeedKey(Input::kBackKey, true);
    Input::FeedKey("Return", true);
    Step();
    EXPECT_TRUE(Input::TakeKey(Input::kBackKey));
    EXPECT_FALSE(Input::TakeKey(Input::kBackKey));
    EXPECT_TRUE(Input::TakeKey("Return"));
    EXPECT_FALSE(Input::TakeKey("Space"));
    Step();
    // The key was never released, so a new frame must not turn the held key into a second press.
    EXPECT_FALSE(Input::TakeKey(Input::kBackKey));
}

TEST_F(Inputs, TheLastDeviceUsedIsTheOneThePlayerPlaysWith) {
    using enum Input::Device;
    EXPECT_EQ(Input::lastDevice(), TouchScreen);
    const struct {
        const char* what;
        std::function<void()> feed;
        Input::Device then;
    } kCases[] = {
        {"a key", [] { Input::FeedKey("W", true); }, KeyboardAndMouse},
        {"a finger", [] { Input::FeedTouch(0, Began, Vec2(5)); }, TouchScreen},
        {"a phone's back key", [] { Input::FeedKey(Input::kBackKey, true); }, TouchScreen},
        {"a mouse that moves", [] { Input::FeedMouseMove(Vec2(9), Vec2(4, 0)); }, KeyboardAndMouse},
        {"a finger that moves", [] { Input::FeedTouch(0, Held, Vec2(8, 5)); }, TouchScreen},
        {"a mouse wheel", [] { Input::FeedWheel(1); }, KeyboardAndMouse},
        {"a click where the mouse was", [] { Input::FeedKey(Input::kMouseLeft, true); }, KeyboardAndMouse},
        {"lost focus, which lifts the finger", [] { Input::FeedReleaseAll(); }, KeyboardAndMouse},
    };
    // The cases build on each other: the finger put down in the second is the one that moves in
    // the fifth and is lifted in the last. That lift is not a use of the screen, so the mouse
    // stays the last device.
    for (const auto& [what, feed, then] : kCases) {
        const Input::Device before = Input::lastDevice();
        feed();
        EXPECT_EQ(Input::lastDevice(), before) << what << ": not before the next frame";
        Step();
        EXPECT_EQ(Input::lastDevice(), then) << what;
    }
    Input::FeedTouch(1, Began, Vec2(5));
    // Letting go of a key counts as use as well, and being fed after the touch it decides.
    Input::FeedKey("W", false);
    Step();
    EXPECT_EQ(Input::lastDevice(), KeyboardAndMouse) << "the later of two in a frame";
}

TEST_F(Inputs, ADevicePresumedHoldsOnlyUntilOneIsUsed) {
    using enum Input::Device;
    Input::PresumeDevice(KeyboardAndMouse);
    Step();
    EXPECT_EQ(Input::lastDevice(), KeyboardAndMouse);
    Input::FeedTouch(0, Began, Vec2(5));
    Step();
    // The same call worked above, when nothing had been used yet; now the touch must win.
    Input::PresumeDevice(KeyboardAndMouse);
    Step();
    EXPECT_EQ(Input::lastDevice(), TouchScreen) << "a finger used outweighs what was presumed";
}

class StepReader : public Behaviour<StepReader> {
public:
    int presses = 0;

private:
    // Adds one for each physics step that sees the press, so a press seen by two steps would count
    // twice.
    void OnPhysicsStep() override { presses += Input::ButtonPressed("Use"); }
};

TEST_F(Inputs, PhysicsStepsSeeEachPressOnceAtAnyFrameRate) {
    for (const float rate : {15.0f, 60.0f, 240.0f}) {
        frameSeconds = 1 / rate;
        // Readers from earlier rates live on and keep counting, so each rate checks its own new
        // one.
        const Ref<StepReader> reader = NewObject("reader")->Add<StepReader>();
        for (int press = 0; press < 5; ++press) {
            Input::SetButton("Use", true);
            // The button is up again before any frame runs. A long frame may hold several physics
            // steps and a short one none, so the press must wait for a step and then show in just
            // one.
            Input::SetButton("Use", false);
            RunFor(0.2f);
        }
        EXPECT_EQ(reader->presses, 5) << rate;
    }
}

}  // namespace
}  // namespace zv
