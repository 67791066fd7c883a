/*
 * Checks where cutscenes and virtual cameras put actors, sounds and the screen at given moments.
 * The timeline tests build a cutscene on a template, run a copy of it or place the template
 * itself, and read back poses and the cues a Stagehand collected. The camera tests switch shots on
 * and off, step, and read the pose the brain gives to the object it shares with the real camera.
 */
#include "engine/animation/animator.h"
#include "engine/animation/timeline.h"
#include "engine/animation/virtual_camera.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "support/engine/engine_test.h"
#include "support/engine/near.h"

namespace zv {
namespace {

using ::testing::ElementsAre;

struct Stagehand : Behaviour<Stagehand> {
    std::vector<int> cues;

    void Cue(int number) { cues.push_back(number); }
    // Destroys the object this very behaviour sits on, so nothing of it may be touched afterwards.
    void Strike() { DestroyNow(object()); }
};

Ref<Object> NewPuppet(Ref<Object> parent = {}) {
    const Ref<Object> puppet = NewObject("Puppet", parent);
    NewObject("Arm", puppet);
    return puppet;
}

/// Raises the arm a metre, and walks two, in a second.
ClipPtr March() {
    // The travel is held apart from the arm's track: a player can carry the object by it, leave
    // the object in place, or pace the gait by it.
    return AnimationClip("March", 1).Loop().Move("Arm", {{0, {}}, {1, kUp}}).Travel({{0, {}}, {1, {0, 0, 2}}}).Share();
}

class TimelineTest : public EngineTest {
protected:
    Ref<Object> scene = NewTemplate("Cutscene");
    Ref<Timeline> timeline = scene->Add<Timeline>();
    Ref<Stagehand> hand = scene->Add<Stagehand>();
};

TEST_F(TimelineTest, ACopyPlaysItsOwnObjectsAndHoldsItsEnd) {
    // March covers 2 m in a second, but this way is 2 m in 2 s, so the clip runs at half speed:
    // after 1 s the arm is at 0.5 m.
    timeline->Actor("char", NewPuppet(scene)).Place(0, {1, 0, 0}).Travel(0, 2, {3, 0, 0}, March());
    timeline->Show("smoke", NewObject("Smoke", scene)).During(0.5f, 1.5f);
    timeline->PlaySound(0.9f, std::make_shared<SoundData>(SoundData{"hiss", 100, 1, std::vector<std::int16_t>(50)}));
    // Given as 2, 0, 1, the signals still come in order of time, and the one at the very end comes
    // before the 9 from stopped.
    for (const int cue : {2, 0, 1}) timeline->Signal(static_cast<float>(cue), HANDLER(hand, Cue, cue));
    timeline->stopped.Wire(HANDLER(hand, Cue, 9));
    EXPECT_THAT(timeline->TrackNames(), ElementsAre("char", "smoke", "Audio"));
    EXPECT_EQ(timeline->duration(), 2);

    // The handlers were made for the template's hand, yet in the copy they must call the copy's
    // own; the template's list stays empty.
    const Ref<Object> copy = Instantiate(scene);
    const Ref<Object> puppet = copy->FindChild("Puppet");
    RunFor(1);
    EXPECT_TRUE(IsNear(puppet->position(), {2, 0, 0}, 0.03f));
    EXPECT_TRUE(IsNear(puppet->forward(), kRight));
    EXPECT_NEAR(puppet->child(0)->localPosition().y, 0.5f, 0.02f) << "the gait is slowed to match the distance";
    EXPECT_TRUE(copy->FindChild("Smoke")->activeSelf());
    EXPECT_TRUE(copy->Get<AudioSource>()->playing());

    RunFor(3);
    EXPECT_TRUE(IsNear(puppet->position(), {3, 0, 0}));
    EXPECT_FALSE(copy->FindChild("Smoke")->activeSelf());
    EXPECT_THAT(copy->Get<Stagehand>()->cues, ElementsAre(0, 1, 2, 9));
    EXPECT_TRUE(hand->cues.empty());
}

TEST_F(TimelineTest, AnActorBoundAfterTheStartIsPosedAndCarriedByRootMotion) {
    const Ref<Object> standIn = NewPuppet(scene);
    timeline->Actor("charPlayer", standIn).Play(0, March());
    timeline->length = 10;
    Place(scene);
    RunFor(0.25f);

    const Ref<Object> puppet = NewPuppet();
    puppet->Add<Animator>()->applyRootMotion = true;
    timeline->Bind("charPlayer", puppet);
    RunFor(0.5f);
    EXPECT_EQ(timeline->BoundTo("charPlayer"), puppet);
    EXPECT_NEAR(puppet->child(0)->localPosition().y, 0.75f, 0.02f);
    EXPECT_NEAR(puppet->position().z, 1, 0.04f);
    EXPECT_NEAR(standIn->child(0)->localPosition().y, 0.25f, 0.02f);
    EXPECT_EQ(standIn->position(), Vec3());

    DestroyNow(puppet);
    Step();
}

TEST_F(TimelineTest, SeekingSkipsSignalsLoopsRepeatThemAndASignalMayEndEverything) {
    timeline->loop = true;
    timeline->length = 2;
    timeline->Signal(0, HANDLER(hand, Cue, 0));
    timeline->Signal(1, HANDLER(hand, Cue, 1));
    Place(scene);
    // From 1.5 s, 3 s of play pass the loop's start, 1 s and the start again, and end at 0.5 s:
    // cues 0, 1, 0. Signals the seek jumps over are not made up for.
    timeline->Seek(1.5f);
    RunFor(3);
    EXPECT_THAT(hand->cues, ElementsAre(0, 1, 0));

    // The first of these destroys the timeline while it is giving signals, with another due at the
    // same moment.
    timeline->Signal(0.75f, HANDLER(hand, Strike));
    timeline->Signal(0.75f, HANDLER(hand, Cue, 2));
    RunFor(1);
    EXPECT_FALSE(scene);
}

TEST_F(TimelineTest, ShotsCutAndBlendOnTheirOwnScreenOnly) {
    const Ref<Object> screen = NewObject("Screen", scene);
    const Ref<Object> playCamera = NewObject("Play camera");
    playCamera->Add<CameraBrain>();
    timeline->Screen(screen);
    timeline->Film(0, 1, {.path = {{0, 0, -2}, {0, 0, -4}}, .ease = Ease::Linear});
    timeline->Film(1, 2, {.path = {{6, 0, 0}}});
    timeline->Film(2, 4, {.path = {{6, 8, 0}}, .blend = 1});
    Place(scene);

    // At 1 s the second shot has already cut in. At 2.5 s the third is halfway through its 1 s
    // blend, between (6, 0, 0) and (6, 8, 0).
    for (const auto& [time, expected] :
         {std::pair{0.5f, Vec3(0, 0, -3)}, {1.0f, {6, 0, 0}}, {2.5f, {6, 4, 0}}, {4.0f, {6, 8, 0}}}) {
        timeline->Seek(time);
        world().Step(0);
        EXPECT_TRUE(IsNear(screen->position(), expected)) << time;
    }
    // Given no target, the shot looks to the origin: (-6, -8, 0) over its length of 10.
    EXPECT_TRUE(IsNear(screen->forward(), {-0.6f, -0.8f, 0}));
    EXPECT_EQ(playCamera->position(), Vec3());
}

class VirtualCameraTest : public EngineTest {
protected:
    static Ref<VirtualCamera> NewShot(Vec3 position) { return NewObject("Shot", {}, position)->Add<VirtualCamera>(); }

    Ref<Object> screen = NewObject("Screen");
    Ref<Camera> camera = screen->Add<Camera>();
    Ref<CameraBrain> brain = screen->Add<CameraBrain>();
};

TEST_F(VirtualCameraTest, TheLastOneSwitchedOnWinsAndWithNoneTheCameraIsLeftAlone) {
    camera->fieldOfView = 71;
    const Ref<VirtualCamera> first = NewShot({2, 0, 0});
    Step();
    EXPECT_TRUE(IsNear(screen->position(), {2, 0, 0}));
    EXPECT_EQ(camera->fieldOfView, first->fieldOfView);

    const Ref<VirtualCamera> second = NewShot({4, 0, 0});
    RunFor(brain->blendSeconds / 2);
    EXPECT_TRUE(IsNear(screen->position(), {3, 0, 0}, 0.1f));
    // Off and on again makes the first the newest, so it wins back the screen in mid blend.
    first->SetEnabled(false);
    first->SetEnabled(true);
    Step();
    EXPECT_EQ(brain->liveCamera(), first);
    EXPECT_TRUE(IsNear(screen->position(), {3, 0, 0}, 0.1f)) << "an interrupted blend goes on from where it was";

    // No shot is left on, so the screen keeps the place set by hand and the camera gets back its
    // 71.
    Destroy(first->object());
    second->object().SetActive(false);
    screen->SetPosition({0, 9, 0});
    Step();
    EXPECT_TRUE(IsNear(screen->position(), {0, 9, 0}));
    EXPECT_EQ(camera->fieldOfView, 71);
}

TEST_F(VirtualCameraTest, ItFollowsLooksRidesItsDollyAndKeepsAPoseWhenDetached) {
    const Ref<Object> runner = NewObject("Runner", {}, {10, 0, 0});
    runner->SetRotation(Euler(0, 90, 0));
    const Ref<VirtualCamera> shot = NewShot({});
    shot->follow = shot->lookAt = runner;
    // The offset turns with the runner, who faces along x: 4 m behind him is x = 6.
    shot->followOffset = {0, 2, -4};
    shot->lookAtOffset = {0, 2, 0};
    shot->followDamping = 0.5f;
    Step();
    EXPECT_TRUE(IsNear(screen->position(), {6, 2, 0}));
    EXPECT_TRUE(IsNear(screen->forward(), kRight));

    runner->SetPosition({11, 0, 0});
    // Damping closes the gap exponentially: after 0.5 s at 0.5 the 1 m to go has shrunk to 1/e,
    // 0.37 m, so x is 6.63.
    RunFor(0.5f);
    EXPECT_NEAR(screen->position().x, 6.63f, 0.02f);

    shot->follow = shot->lookAt = {};
    shot->object().SetPose({1, 2, 3}, Euler(0, 180, 0));
    Step();
    EXPECT_TRUE(IsNear(screen->position(), {1, 2, 3}));
    EXPECT_TRUE(IsNear(screen->forward(), -kForward));

    // Whole numbers stand at the points, and a place past the end stops there. Between points runs
    // a curve: (2.25, 0, -0.25) is what a Catmull-Rom spline gives with a point mirrored to (-4,
    // 0, 0) before the first.
    shot->dollyPath = {{0, 0, 0}, {4, 0, 0}, {4, 0, 4}};
    for (const auto& [place, expected] :
         {std::pair{1.0f, Vec3(4, 0, 0)}, {0.5f, {2.25f, 0, -0.25f}}, {5.0f, {4, 0, 4}}}) {
        shot->dollyPosition = place;
        Step();
        EXPECT_TRUE(IsNear(screen->position(), expected));
    }
}

// A wall between the runner and the place behind him: the camera comes in along the line from him, to short of the
// wall, and goes back out once the wall is gone. Walls on other layers are looked through.
TEST_F(VirtualCameraTest, AFollowingCameraKeepsInFrontOfWhatItKeepsClearOf) {
    const Ref<Object> runner = NewObject("Runner", {}, {0, 0, 0});
    const Ref<VirtualCamera> shot = NewShot({});
    shot->follow = runner;
    shot->followOffset = {0, 2, -4};
    shot->keepsClearOf = MaskOf(3);
    // The wall is 1 m thick about z = -2.5, so its near face is at -2.
    const Ref<Object> wall = NewObject("Wall", {}, {0, 2, -2.5f});
    wall->Add<BoxCollider>(Vec3(6, 6, 1));
    wall->SetLayer(3);
    Step();
    EXPECT_TRUE(IsNear(screen->position(), {0, 2, -1.7f}, 0.01f)) << "0.3 m before the wall's face at 2 m";

    wall->SetLayer(4);
    Step();
    EXPECT_TRUE(IsNear(screen->position(), {0, 2, -4}, 0.01f));
}

}  // namespace
}  // namespace zv
