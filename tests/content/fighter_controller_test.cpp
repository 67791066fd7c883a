/*
 * Drives an animator through its parameters and reads back state names and root motion. Layer 0
 * carries the base states and rests in Walking or, in cover, in Cover; layer 1 runs beside it and
 * rests in Free. The fixture builds a rigged figure for each test, and its helpers step the engine
 * until a state is reached, until both layers are at rest, or until a state has been left. Cases
 * inside a test share that one animator, so what one case leaves behind is where the next begins.
 */
#include "content/clips/fighter_controller.h"

#include "content/clips/gaits.h"
#include "support/engine/engine_test.h"
#include "support/engine/near.h"

namespace zv::content {
namespace {

/// A trigger whose answer the motor waits for, and the state that gives it.
struct Errand {
    const char* trigger;
    const char* state;
    int layer;
};

// Seven run on layer 1 and seven on layer 0. Trigger and state share a name except in the last
// row, where Hit is answered by Strike.
constexpr Errand kErrands[] = {{"Equip", "Equip", 1},
                               {"Unequip", "Unequip", 1},
                               {"LoadMagazine", "LoadMagazine", 1},
                               {"LoadBullet", "LoadBullet", 1},
                               {"Pump", "Pump", 1},
                               {"ThrowGrenade", "ThrowGrenade", 1},
                               {"TakeGrenade", "TakeGrenade", 1},
                               {"CornerAim", "CornerAim", 0},
                               {"WallAim", "WallAim", 0},
                               {"StepRight", "StepRight", 0},
                               {"StepBack", "StepBack", 0},
                               {"Roll", "Roll", 0},
                               {"Climb", "Climb", 0},
                               {"Hit", "Strike", 0}};

class FighterControllerTest : public EngineTest {
protected:
    bool Reaches(std::string_view state, int layer = 0) {
        return RunUntil([&] { return animator->stateName(layer) == state; }, 4);
    }
    bool ComesToRest(std::string_view base = "Walking") {
        return RunUntil([&] { return animator->stateName(0) == base && animator->stateName(1) == "Free"; }, 4);
    }

    /// The root motion of the next visit to that state.
    Vec3 Carried(std::string_view state) {
        Vec3 total;
        EXPECT_TRUE(Reaches(state));
        // Reaches returns with the state already playing, so the step of that frame is counted
        // before time moves on. The loop has no limit of its own: use it for states that end by
        // themselves.
        for (; animator->stateName() == state; Step()) total += animator->rootStep();
        return total;
    }

    Ref<Object> figure = NewObject("Figure");
    Rig rig = BuildRig(*figure);
    Ref<Animator> animator = figure->Add<Animator>(FighterController());
};

TEST_F(FighterControllerTest, EveryErrandIsRunWhateverItIsAskedDuring) {
    frameSeconds = 1.0f / 30;
    for (const bool inCover : {false, true}) {
        animator->SetBool("IsInCover", inCover);
        for (const Errand& first : kErrands) {
            for (const Errand& second : kErrands) {
                SCOPED_TRACE(fmt::format("{} during {}", second.trigger, first.trigger));
                animator->SetTrigger(first.trigger);
                ASSERT_TRUE(Reaches(first.state, first.layer));
                animator->SetTrigger(second.trigger);
                // The second request is still waiting when the figure is switched off and on, so
                // it has to outlive that as well as the first errand.
                figure->SetActive(false);
                figure->SetActive(true);
                // A trigger reads as true until a transition takes it. Its state must be playing
                // at that very moment, hence no further wait before the next check.
                ASSERT_TRUE(RunUntil([&] { return !animator->GetBool(second.trigger); }, 4));
                ASSERT_EQ(animator->stateName(second.layer), second.state);
                ASSERT_TRUE(ComesToRest(inCover ? "Cover" : "Walking"));
            }
        }
    }
}

TEST_F(FighterControllerTest, DeathOutranksEverythingAndLeavesNothingToFireLate) {
    for (const Errand& errand : kErrands) {
        SCOPED_TRACE(errand.trigger);
        animator->SetTrigger(errand.trigger);
        ASSERT_TRUE(Reaches(errand.state, errand.layer));
        // A flinch is asked for in the same step as death. Were it kept waiting, it could fire in
        // the three steps after IsDead is cleared, and Walking would not be found.
        animator->SetTrigger("GetHit");
        animator->SetBool("IsDead", true);
        Step();
        EXPECT_EQ(animator->stateName(0), "Death");
        EXPECT_EQ(animator->stateName(1), "Free");
        animator->SetBool("IsDead", false);
        Step(3);
        EXPECT_EQ(animator->stateName(), "Walking");
    }

    animator->SetBool("IsDead", true);
    // IsDead stays true from here to the end, so Resurrect has to hold against it, even late in
    // the state.
    animator->SetTrigger("Resurrect");
    ASSERT_TRUE(Reaches("Resurrect"));
    EXPECT_TRUE(RunUntil([&] { return animator->stateTime() > 0.95f; }, 2));
    EXPECT_EQ(animator->stateName(), "Resurrect");
}

TEST_F(FighterControllerTest, LastingStatesEndWithTheirCause) {
    const struct {
        const char* trigger;
        const char* flag;
        // The value of the flag that keeps the state going; its opposite ends it. A jump lasts
        // while IsGrounded is false, taking a grenade while HasGrenade is true.
        bool lastsWhile;
        const char* state;
        int layer;
    } cases[] = {{"Jump", "IsGrounded", false, "Jump", 0},
                 {"Fall", "IsGrounded", false, "Fall", 0},
                 {"TakeGrenade", "HasGrenade", true, "TakeGrenade", 1},
                 {"", "IsUsingWeapon", true, "UseTool", 1},
                 {"", "IsBlocking", true, "Block", 1}};
    animator->SetBool("IsTool", true);
    for (const auto& [trigger, flag, lastsWhile, state, layer] : cases) {
        animator->SetTrigger(trigger);
        animator->SetBool(flag, lastsWhile);
        RunFor(3);
        EXPECT_EQ(animator->stateName(layer), state);
        animator->SetBool(flag, !lastsWhile);
        EXPECT_TRUE(ComesToRest()) << state;
    }
}

TEST_F(FighterControllerTest, FlinchesAndBulletLoadsCanBeCutShort) {
    for (const auto& [start, stop, layer] :
         {std::tuple{"GetHit", "CancelGetHit", 0}, {"LoadBullet", "InterruptLoad", 1}}) {
        animator->SetTrigger(stop);
        Step();
        animator->SetTrigger(start);
        Step(5);
        EXPECT_EQ(animator->stateName(layer), start) << "a stale request must not cancel it";
        animator->SetTrigger(stop);
        Step();
        EXPECT_NE(animator->stateName(layer), start);
    }
}

TEST_F(FighterControllerTest, RootMotionFollowsTheMovementParameters) {
    const struct {
        float heading, speed, upright;
        bool inCover;
        float coverHeight, expected;
    } cases[] = {{0, 0, 1, false, 0, 0},
                 {0, 0.5f, 1, false, 0, kWalk.speed},
                 {135, 1, 1, false, 0, kRun.speed},
                 {-90, 1, 1, false, 0, kRun.speed},
                 {0, 2, 1, false, 0, kSprint.speed},
                 {90, 0.5f, 0, false, 0, kSneak.speed},
                 {0, 0.5f, 0, true, 0, kDuckWalk.speed},
                 {-90, 0.5f, 1, true, 1, kSidle.speed}};
    for (const auto& [heading, speed, upright, inCover, coverHeight, expected] : cases) {
        // The direction has length 1 and says nothing of pace, which comes from MovementSpeed:
        // upright and out of cover, 0.5 walks, 1 runs and 2 sprints.
        const Vec3 way = Euler(0, heading, 0) * kForward;
        animator->SetFloat("MovementX", way.x);
        animator->SetFloat("MovementZ", way.z);
        animator->SetFloat("MovementSpeed", speed);
        animator->SetFloat("CrouchToStand", upright);
        animator->SetBool("IsInCover", inCover);
        animator->SetFloat("CoverHeight", coverHeight);
        Step(2);
        // Root motion is a distance per frame; divided by the seconds of a frame it is a velocity,
        // compared in direction as well as size.
        EXPECT_TRUE(IsNear(animator->rootStep() / frameSeconds, way * expected, 0.01f));
    }
}

TEST_F(FighterControllerTest, AClimbRisesAsHighAsItIsTold) {
    for (const float height : {0.76f, 1.2f, 2.0f, 3.0f}) {
        animator->SetFloat("ClimbHeight", height);
        animator->SetTrigger("Climb");
        const Vec3 carried = Carried("Climb");
        // The tolerance reaches upwards only: told 1.2, the climb may carry from 1.2 to 1.3, but
        // not stop short of the height.
        EXPECT_NEAR(carried.y, height + 0.05f, 0.05f);
        EXPECT_GT(carried.z, 0.6f);
    }
}

TEST_F(FighterControllerTest, KnockOutsEndOnTheGroundAndEveryDanceNumberDances) {
    for (const ControllerPtr& death : {Death1Controller(), Death2Controller()}) {
        animator->SetController(death);
        RunFor(2);
        EXPECT_LT(rig[Bone::Head]->position().y, 0.4f);
    }
    animator->SetController(DanceController());
    ASSERT_GT(animator->clipCount(), 2);
    // Dances are numbered from 1 to one less than the clip count, so three clips, the fewest
    // allowed, give 1 and 2. One step must be enough to leave the previous state.
    for (int dance = 1; dance < animator->clipCount(); ++dance) {
        const std::string before(animator->stateName());
        animator->SetInt("celebration", dance);
        Step();
        EXPECT_NE(animator->stateName(), before);
    }
}

}  // namespace
}  // namespace zv::content
