#include "engine/input/input.h"

#include "support/engine/engine_test.h"

namespace zv {
namespace {

using Inputs = EngineTest;
using enum Input::TouchPhase;

TEST_F(Inputs, AClickWithinOneFrameIsSeenAsAPressAndThenARelease) {
    Input::FeedMouseMove({10, 20}, {});
    Input::FeedKey(Input::kMouseLeft, true);
    Input::FeedKey(Input::kMouseLeft, false);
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

TEST_F(Inputs, OneBackPressIsTakenOnce) {
    Input::FeedKey(Input::kBackKey, true);
    Step();
    EXPECT_TRUE(Input::TakeBack());
    EXPECT_FALSE(Input::TakeBack());
    Step();
    EXPECT_FALSE(Input::TakeBack());
}

class StepReader : public Behaviour<StepReader> {
public:
    int presses = 0;

private:
    void OnPhysicsStep() override { presses += Input::ButtonPressed("Use"); }
};

TEST_F(Inputs, PhysicsStepsSeeEachPressOnceAtAnyFrameRate) {
    for (const float rate : {15.0f, 60.0f, 240.0f}) {
        frameSeconds = 1 / rate;
        const Ref<StepReader> reader = NewObject("reader")->Add<StepReader>();
        for (int press = 0; press < 5; ++press) {
            Input::SetButton("Use", true);
            Input::SetButton("Use", false);
            RunFor(0.2f);
        }
        EXPECT_EQ(reader->presses, 5) << rate;
    }
}

}  // namespace
}  // namespace zv
