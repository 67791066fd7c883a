/*
 * Tests the animator from outside: a test builds a controller from small clips, sets parameters,
 * lets time pass and checks poses, root motion or reported events. The shared fixture has a figure
 * with an arm and a leg, which clips address by name, and a machine whose states "Rest" and "Work"
 * hold the arm at x = 0 and x = 1, so that the arm's x shows how far a fade has come. Time passes
 * with the world's frames or through `Advance` calls of a chosen length.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animator_controller.h"
#include "support/engine/engine_test.h"
#include "support/engine/near.h"

namespace zv {
namespace {

using ::testing::ElementsAre;
using Calls = std::vector<std::string>;

/// Holds the target at that place.
ClipPtr At(Vec3 position, const std::string& target = "Arm", float seconds = 1) {
    return AnimationClip("At", seconds).Move(target, {{0, position}}).Share();
}

ClipPtr Stride(Vec3 step, float seconds) {
    return AnimationClip("Stride", seconds).Loop().Travel({{0, {}}, {seconds, step}}).Share();
}

// Logs "+" on entering a state, "half" at its middle and "-" on leaving. It holds a pointer, so
// that its copies write to the same list, which must outlive them.
class Recorder : public StateBehaviour {
public:
    Recorder(Calls& calls, std::string name) : calls_(&calls), name_(std::move(name)) {}

private:
    void OnEnter(Animator&, const StateInfo&) const override { calls_->push_back("+" + name_); }
    void OnUpdate(Animator&, const StateInfo& info) const override {
        if (info.Crossed(0.5f)) calls_->push_back("half " + name_);
    }
    void OnExit(Animator&, const StateInfo&) const override { calls_->push_back("-" + name_); }

    Calls* calls_;
    std::string name_;
};

struct Lamp : Behaviour<Lamp> {
    float glow = 0;
    int flashes = 0;

    void Flash() { ++flashes; }
};

// `calls` is a member here and is gone by the time the base's destructor runs, so the world has to
// be restarted in this class's own destructor.
class AnimatorTest : public EngineTest {
protected:
    // The recorders write into `calls` once more as the world ends.
    ~AnimatorTest() override { Restart(); }

    void Use(ControllerPlan plan) { animator->SetController(AnimatorController::Create(std::move(plan))); }
    void Use(Motion motion, ControllerPlan plan = {}) {
        plan.layers.emplace_back().Add("Only", std::move(motion));
        Use(std::move(plan));
    }

    /// Rests until "Work" is triggered, works for a second, and rests again.
    StateMachine Worker() {
        StateMachine machine;
        machine.Add("Rest", At({0, 0, 0})).With(Recorder(calls, "Rest"));
        machine.Add("Work", At({1, 0, 0})).With(Recorder(calls, "Work"));
        machine.Link({"Rest"}, "Work", {On("Work")}).Fade(0.2f);
        machine.Link({"Work"}, "Rest", {On("Cancel")}).Fade(0.2f);
        machine.Link({"Work"}, "Rest").After(1).Fade(0);
        return machine;
    }

    Calls calls;
    Ref<Object> figure = NewObject("Figure");
    Ref<Object> arm = NewObject("Arm", NewObject("Trunk", figure));
    Ref<Object> leg = NewObject("Leg", figure, {0, -1, 0});
    Ref<Animator> animator = figure->Add<Animator>();
};

TEST_F(AnimatorTest, ATriggerWaitsUntilItCanBeUsedAndEachVisitIsReportedOnce) {
    Use({.layers = {Worker()}});
    animator->SetTrigger("Work");
    RunFor(0.3f);
    // No link out of "Work" asks for this trigger, so it stays pending until "Rest" is back and
    // then starts the second visit. Each visit lasts about a second, so both are over within the
    // 2.3 s.
    animator->SetTrigger("Work");
    RunFor(2);
    EXPECT_THAT(calls, ElementsAre("+Rest", "-Rest", "+Work", "half Work", "-Work", "+Rest", "-Rest", "+Work",
                                   "half Work", "-Work", "+Rest"));
}

TEST_F(AnimatorTest, AFleetingTriggerLapses) {
    Use({.layers = {Worker()}, .fleetingTriggers = {"Cancel"}});
    // Nothing in "Rest" uses "Cancel", so it must lapse within a frame. Were it still pending, it
    // would end "Work" early and the check at 0.3 s would find "Rest".
    animator->SetTrigger("Cancel");
    Step();
    animator->SetTrigger("Work");
    RunFor(0.3f);
    EXPECT_EQ(animator->stateName(), "Work");
    animator->SetTrigger("Cancel");
    Step();
    EXPECT_EQ(animator->stateName(), "Rest");
}

TEST_F(AnimatorTest, FadesStaySmoothWhenInterruptedOverAndOver) {
    Use({.layers = {Worker()}});
    float last = 0;
    for (int frame = 0; frame < 120; ++frame) {
        if (frame % 7 == 0) animator->SetTrigger(animator->stateName() == "Rest" ? "Work" : "Cancel");
        Step();
        // A fade that restarted from a state's own pose, not from the present one, could jump by
        // up to 1, the distance between the two poses.
        EXPECT_NEAR(arm->localPosition().x, last, 0.15f) << frame;
        last = arm->localPosition().x;
    }
    EXPECT_GT(last, 0);
    RunFor(0.25f);
    EXPECT_EQ(animator->fadeProgress(), 1);
}

TEST_F(AnimatorTest, BeingSwitchedOffRestartsItUnlessTheControllerKeepsItsState) {
    for (const bool keeps : {false, true}) {
        Use({.layers = {Worker()}, .keepsStateWhenOff = keeps});
        animator->SetTrigger("Work");
        RunFor(0.3f);
        // Stays pending, since nothing in "Work" uses it, and so shows whether parameters are kept
        // along with the state.
        animator->SetTrigger("Work");
        calls.clear();
        figure->SetActive(false);
        RunFor(2);
        figure->SetActive(true);
        Step();
        EXPECT_EQ(animator->stateName(), keeps ? "Work" : "Rest");
        EXPECT_EQ(animator->GetBool("Work"), keeps);
        EXPECT_EQ(calls, (keeps ? Calls{} : Calls{"-Work", "+Rest"}));
    }
}

TEST_F(AnimatorTest, ANewControllerEndsTheOldStateAndMeltsFromItsPose) {
    Use({.layers = {Worker()}});
    animator->SetTrigger("Work");
    RunFor(0.3f);
    Use(At({-1, 0, 0}), {.takeOverSeconds = 0.5f});
    EXPECT_EQ(calls.back(), "-Work");
    RunFor(0.25f);
    // Half of the 0.5 s has gone, so the arm is midway between 1 and -1.
    EXPECT_NEAR(arm->localPosition().x, 0, 0.1f);

    animator->SetController(nullptr);
    animator->SetFloat("Unknown", 3);
    RunFor(1);
    EXPECT_NEAR(arm->localPosition().x, 0, 0.1f);
    EXPECT_EQ(animator->GetFloat("Unknown"), 0);
}

TEST_F(AnimatorTest, ItSurvivesWhatItsOwnEventsDoToIt) {
    // Each deed runs from an event in the first layer while a second layer is in play. Destruction
    // has to come last, as the other rounds reuse the figure.
    const std::function<void(Object&)> deeds[] = {
        [](Object& object) { object.Get<Animator>()->SetController(nullptr); },
        [](Object& object) { object.Get<Animator>()->ResetToDefault(); },
        [](Object& object) { object.SetActive(false); },
        [](Object& object) { DestroyNow(object); },
    };
    for (const auto& deed : deeds) {
        figure->SetActive(true);
        StateMachine first;
        first.Add("Act", AnimationClip("Act", 1).Show("Leg", 0).Call(0.1f, deed).Share());
        Use({.layers = {first, Worker()}});
        RunFor(0.3f);
    }
    EXPECT_FALSE(figure);
}

TEST_F(AnimatorTest, BlendsWeighTheirClips) {
    const Motion wheel =
        Motion::Wheel("x", "z", At({0, 9, 0}), {At({0, 0, 1}), At({1, 0, 0}), At({0, 0, -1}), At({-1, 0, 0})});
    const Motion line = Motion::Line("x", {{-1, At({4, 0, 0})}, {0, At({0, 0, 0})}, {2, At({0, 8, 0})}});
    const Motion mix = Motion::Mix({{"x", At({4, 0, 0})}, {"z", At({0, 0, 4})}});
    // The wheel at (-1, 1) lies between two rim clips and takes half of each; at (0.5, 0) it takes
    // half of the centre, 4.5 of 9. The line at 0.5 is a quarter of the way from 0 to 2, so 8
    // gives 2, and past its ends it holds the end clip. The mix goes by proportion: 0.1 and 0.3
    // become 1/4 and 3/4, giving 1 and 3; with both at 0 the first clip plays alone.
    const struct {
        const Motion& motion;
        float x, z;
        Vec3 expected;
    } cases[] = {{wheel, 0, 0, {0, 9, 0}}, {wheel, -1, 1, {-0.5f, 0, 0.5f}}, {wheel, 0.5f, 0, {0.5f, 4.5f, 0}},
                 {line, -5, 0, {4, 0, 0}}, {line, 0.5f, 0, {0, 2, 0}},       {line, 7, 0, {0, 8, 0}},
                 {mix, 0, 0, {4, 0, 0}},   {mix, 0.1f, 0.3f, {1, 0, 3}}};
    for (const auto& [motion, x, z, expected] : cases) {
        Use(motion);
        animator->SetFloat("x", x);
        animator->SetFloat("z", z);
        Step();
        EXPECT_TRUE(IsNear(arm->localPosition(), expected)) << x << ", " << z;
    }
}

TEST_F(AnimatorTest, AnUpperLayerPosesOnlyItsMaskAndBonesAreRewrittenEvenWhenPaused) {
    const auto both = [](Vec3 at) {
        return AnimationClip("Both", 1).Move("Arm", {{0, at}}).Move("Leg", {{0, at}}).Share();
    };
    StateMachine body, arms;
    body.Add("Body", both({1, 0, 0}));
    arms.mask = {"Arm"};
    arms.Add("Free");
    arms.Add("Busy", both({5, 0, 0}));
    arms.Link({"Free"}, "Busy", {If("Busy")}).Fade(0.5f);
    Use({.layers = {body, arms}});
    animator->SetBool("Busy", true);
    RunFor(0.25f);
    // Halfway through the fade, between the body's 1 and the arms' 5.
    EXPECT_NEAR(arm->localPosition().x, 3, 0.3f);

    Time::SetScale(0);
    // The leg is outside the mask, so it must return to the body's 1 and not the arms' 5, even
    // though no time passes.
    leg->SetLocalPosition({7, 7, 7});
    Step(2);
    EXPECT_TRUE(IsNear(leg->localPosition(), {1, 0, 0}));
}

TEST_F(AnimatorTest, RootMotionIsTheSameAtAnyFrameRateAndCadence) {
    StateMachine machine;
    // The stride covers 1 in 0.25 s, so 4 a second, and 2 at half weight. That holds only if the
    // ambient clip's 6 s do not stretch the stride's laps.
    machine.Add("Move", Motion::Line("Pace", {{0, Motion::Ambient(At({}, "Arm", 6))}, {1, Stride({0, 0, 1}, 0.25f)}}))
        .cadenceParameter = "Cadence";
    Use({.layers = {machine}});
    figure->SetRotation(Euler(0, 90, 0));
    animator->SetFloat("Pace", 0.5f);
    // A single frame of one second spans four laps, which must all count, and a cadence of 1.5
    // must not change the distance.
    for (const auto& [frames, cadence] : {std::pair{144, 1.0f}, {30, 1.5f}, {1, 1.0f}}) {
        animator->SetFloat("Cadence", cadence);
        Vec3 travelled;
        for (int frame = 0; frame < frames; ++frame) {
            animator->Advance(1.0f / static_cast<float>(frames));
            travelled += animator->rootStep();
        }
        EXPECT_TRUE(IsNear(travelled, {2, 0, 0})) << frames;
    }
    EXPECT_EQ(figure->position(), Vec3());
    animator->applyRootMotion = true;
    animator->Advance(1);
    EXPECT_TRUE(IsNear(figure->position(), {2, 0, 0}));
}

TEST_F(AnimatorTest, MirroringExchangesSidesAndRootMotion) {
    const Ref<Object> left = NewObject("LeftHand", figure, {-1, 0, 0});
    NewObject("RightHand", figure, {1, 0, 0});
    Use(AnimationClip("Point", 1)
            .Turn("RightHand", {{0, {10, 60, 0}}})
            .Turn("LeftHand", {{0, {}}})
            .Travel({{0, {}}, {1, {1, 0, 1}}}, {{0, 0}, {1, 40}})
            .Share(),
        {.mirrorParameter = "Flip"});
    animator->SetBool("Flip", true);
    animator->Advance(1);
    // The left hand takes the right hand's turn with 60 reversed to -60. Travel along x and the
    // root's turn change sign too, while z stays.
    EXPECT_TRUE(NearlyEqual(left->localRotation(), Euler(10, -60, 0)));
    EXPECT_TRUE(IsNear(animator->rootStep(), {-1, 0, 1}));
    EXPECT_FLOAT_EQ(animator->rootTurn(), -40);
}

TEST_F(AnimatorTest, EventsFireOnceALapHoweverLongTheFrames) {
    const Ref<Lamp> lamp = figure->Add<Lamp>();
    // In 3.5 s a looping clip passes its start at 0, 1, 2 and 3, but its end only at 1, 2 and 3.
    // Without a loop either is passed once.
    for (const auto& [loops, at, expected] :
         {std::tuple{false, 0.0f, 1}, {false, 1.0f, 1}, {true, 0.0f, 4}, {true, 1.0f, 3}}) {
        // Both lengths are exact in binary, so 28 short frames or one long one add up to exactly
        // 3.5 s.
        for (const float frame : {0.125f, 3.5f}) {
            AnimationClip clip("Blink", 1);
            if (loops) clip.Loop();
            Use(clip.Call(at, &Lamp::Flash).Share());
            lamp->flashes = 0;
            animator->Advance(0);
            for (float time = 0; time < 3.5f; time += frame) animator->Advance(frame);
            EXPECT_EQ(lamp->flashes, expected) << loops << " " << at << " " << frame;
        }
    }
}

TEST_F(AnimatorTest, ACopyAnimatesItsOwnWidgetsInRealTimeAndCanBeReset) {
    arm->Add<Lamp>();
    Use(AnimationClip("Pop", 1)
            .Drive("Trunk/Arm", &Lamp::glow, {{0, 0}, {1, 8}})
            .Scale("Leg", {{0, Vec3(3)}})
            .Show("Leg", 0.25f)
            .Show("Missing", 0)
            .Share());
    animator->realTime = true;
    Time::SetScale(0);
    Step();
    const Ref<Object> copy = Instantiate(figure);
    // Only the copy goes on from here. Its leg appears at 0.25 s while the original's stays
    // hidden, which shows that the copy drives targets of its own.
    animator->SetEnabled(false);
    RunFor(0.5f);
    EXPECT_NEAR(copy->GetInTree<Lamp>()->glow, 4, 0.3f);
    EXPECT_TRUE(copy->FindChild("Leg")->activeSelf());
    EXPECT_FALSE(leg->activeSelf());

    copy->Get<Animator>()->RestartStates();
    EXPECT_EQ(copy->GetInTree<Lamp>()->glow, 0);
    animator->ResetToDefault();
    EXPECT_EQ(leg->localScale(), Vec3(1));
}

TEST_F(AnimatorTest, DampingIsSteadyAndBadInputIsRefused) {
    Use(At({}), {.defaults = {{"Lean", 0}}});
    // Ten steps of 0.05 s make up the damping time of 0.5 s, so the value reaches 1 - 1/e = 0.632
    // of its target. The next two calls must change nothing: one passes no time, the other is
    // refused with a single error.
    for (int frame = 0; frame < 10; ++frame) animator->SetFloat("Lean", 1, 0.5f, 0.05f);
    animator->SetFloat("Lean", 5, 0.5f, 0);
    animator->SetFloat("Lean", std::nanf(""));
    EXPECT_NEAR(animator->GetFloat("Lean"), 0.632f, 0.001f);
    EXPECT_EQ(TakeErrors().size(), 1u);

    for (const float speed : {std::nanf(""), kInfinity, -1.0f}) {
        animator->speed = speed;
        Step();
        animator->speed = 1;
        animator->Advance(kInfinity);
    }
    // Neither the odd speeds nor the endless steps may spoil the state's time: an ordinary frame
    // must still add just its own length.
    const float held = animator->stateTime();
    Step();
    EXPECT_NEAR(animator->stateTime(), held + frameSeconds, 1e-5f);

    StateMachine broken = Worker();
    broken.Link({"Typo"}, "Rest");
    EXPECT_THROW(AnimatorController::Create({.layers = {broken}}), std::invalid_argument);
    EXPECT_THROW(AnimationClip("Empty", 0), std::invalid_argument);
}

}  // namespace
}  // namespace zv
