/*
 * Checks how long sequences wait, what ends them and how a failure spreads. A test starts a
 * coroutine on an owner or detached, steps frames, and reads what the coroutine wrote through a
 * reference, so the variable referred to has to outlive the run.
 */
#include "engine/core/tween.h"
#include "support/engine/engine_test.h"

namespace zv {
namespace {

class Owner : public Behaviour<Owner> {};

Sequence Finish(Wait wait, bool& done) {
    co_await wait;
    done = true;
}

class Sequences : public EngineTest {
protected:
    static Ref<Owner> NewOwner() { return NewObject("owner")->Add<Owner>(); }
};

TEST_F(Sequences, EachWaitKeepsItsOwnClock) {
    constexpr int kNever = 100;
    // Half a second is 30 frames, and 60 at half speed. Even a wait of 0 takes a frame, while a
    // negative one is over within StartSequence.
    const struct {
        Wait wait;
        float timeScale;
        int frames;
    } cases[] = {
        {Seconds(0.5f), 1, 30},
        {Seconds(0.5f), 0.5f, 60},
        {Seconds(0.5f), 0, kNever},
        {RealSeconds(0.5f), 0, 30},
        {Seconds(0), 0, 1},
        {Seconds(-1), 0, 0},
        {Until([] { return true; }), 0, 1},
        {EndOfFrame(), 0, 1},
        {Milliseconds(1), 0, 1},
        {NextPhysicsStep(), 1, 2},
        {NextPhysicsStep(), 0, kNever},
    };
    for (const auto& test : cases) {
        Restart();
        Time::SetScale(test.timeScale);
        bool done = false;
        NewOwner()->StartSequence(Finish(test.wait, done));
        int frames = 0;
        // A wait that does not end stops the count at kNever, which is what its case expects.
        for (; !done && frames < kNever; ++frames) Step();
        EXPECT_EQ(frames, test.frames) << "case " << &test - cases;
    }
}

TEST_F(Sequences, EachLifetimeEndsWhenItShould) {
    const struct {
        std::function<void(Owner&)> upset;
        // Switching the object off ends a sequence for good, even if it is on again at once, but
        // spares a pending call. Disabling the component alone ends neither.
        std::array<bool, 3> sequenceCallAndDetachedFinish;
    } cases[] = {
        {[](Owner& o) { o.SetEnabled(false); }, {true, true, true}},
        {[](Owner& o) { o.StopSequences(); }, {false, true, true}},
        {[](Owner& o) {
             o.object().SetActive(false);
             o.object().SetActive(true);
         },
         {false, true, true}},
        {[](Owner& o) { o.object().SetActive(false); }, {false, true, true}},
        {[](Owner& o) { Destroy(o); }, {false, false, true}},
    };
    for (const auto& test : cases) {
        std::array<bool, 3> done{};
        const Ref<Owner> owner = NewOwner();
        owner->StartSequence(Finish(Seconds(0.1f), done[0]));
        owner->CallAfter(0.1f, [&] { done[1] = true; });
        StartDetached(Finish(RealSeconds(0.1f), done[2]));
        test.upset(*owner);
        RunFor(0.2f);
        EXPECT_EQ(done, test.sequenceCallAndDetachedFinish) << "case " << &test - cases;
    }
}

Sequence SwitchSelfOff(Ref<Owner> owner, int& reached) {
    co_await NextFrame();
    // The sequence is running while its owner goes, so it carries on to the next co_await and is
    // not resumed from there: reached stays at 1.
    DestroyNow(owner->object());
    reached = 1;
    co_await NextFrame();
    reached = 2;
}

Sequence FailInside(bool& carriedOn) {
    co_await NextFrame();
    // The empty handle makes the inner sequence fail. The temporary int lives until the whole
    // co_await is over, so the reference to it holds meanwhile.
    co_await SwitchSelfOff({}, *std::make_unique<int>());
    carriedOn = true;
}

TEST_F(Sequences, OneThatRemovesItsOwnerRunsToItsNextWaitAndAFailureEndsItsCallers) {
    int reached = 0;
    const Ref<Owner> owner = NewOwner();
    owner->StartSequence(SwitchSelfOff(owner, reached));
    bool carriedOn = false;
    const SequenceId failing = StartDetached(FailInside(carriedOn));
    Step(4);
    EXPECT_EQ(reached, 1);
    EXPECT_FALSE(carriedOn || IsRunning(failing));
    // The failure ends two sequences but is reported once.
    EXPECT_EQ(TakeErrors().size(), 1u);
}

Sequence CountPaced(int& count) {
    // The wait is shorter than a frame, so about eight of them must end within one frame to reach
    // 500 in a second.
    for (; count < 1000; ++count) co_await Milliseconds(2);
}

TEST_F(Sequences, ShortWaitsRepeatingCallsAndTweensKeepTheirPace) {
    const Ref<Owner> owner = NewOwner();
    int paced = 0;
    int repeats = 0;
    float tweened = -1;
    StartDetached(CountPaced(paced));
    owner->CallEvery(0.1f, 0.07f, [&] { ++repeats; });
    owner->StartSequence(Tween({.seconds = 0.5f, .ease = Ease::OutBack}, [&](float t) { tweened = t; }));
    // The tween has already called with 0 on being started, before a frame has passed.
    EXPECT_EQ(tweened, 0);
    RunFor(1);
    EXPECT_NEAR(paced, 500, 1);
    // The first call comes at 0.1 s and the 13th at 0.1 + 12 * 0.07 = 0.94 s; the next would be at
    // 1.01 s.
    EXPECT_EQ(repeats, 13);
    EXPECT_EQ(tweened, 1);
}

}  // namespace
}  // namespace zv
