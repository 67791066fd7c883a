/*
 * Checks handles, messages, events and poses on small object trees, and the rotation maths beside
 * them. Counter adds up what reaches it through messages and events, so its total shows which
 * component was called and how often.
 */
#include "support/engine/engine_test.h"

namespace zv {
namespace {

using testing::ElementsAre;

inline constexpr Message<int> Count{"Count"};
inline constexpr Message<> Reset{"Reset"};

class Counter : public Behaviour<Counter> {
public:
    void Add(int amount) { total += amount; }
    void Clear() { total = 0; }

    int total = 0;
    Ref<Object> outside;
    std::vector<Ref<Counter>> peers;
    std::function<Ref<Object>()> lambda;
    Event<int> event;

private:
    void Receive(const Envelope& envelope) override {
        // Both lines run for either message; Deliver calls the method just for its own kind, or a
        // Count would be cleared at once.
        envelope.Deliver(Count, this, &Counter::Add);
        envelope.Deliver(Reset, this, &Counter::Clear);
    }
};

using Objects = EngineTest;

TEST_F(Objects, HandlesFollowACopiedTreeButNotASingleCopiedComponent) {
    const Ref<Object> outside = NewObject("outside");
    const Ref<Object> root = NewObject("root");
    const Ref<Counter> counter = root->Add<Counter>();
    const Ref<Object> leaf = NewObject("leaf", root);
    const Ref<Counter> peer = leaf->Add<Counter>();
    counter->outside = outside;
    counter->peers = {peer};
    counter->lambda = [leaf] { return leaf; };
    counter->event.Wire(HANDLER(peer, Add));

    // Handles into the copied tree turn to the copy's own objects, even those captured by a lambda
    // or wired into an event. The outside object is not in the tree and stays.
    const Ref<Object> copy = Instantiate(root);
    const Counter& copied = *copy->Get<Counter>();
    copied.event(5);
    EXPECT_EQ(copied.outside, outside);
    EXPECT_EQ(copied.lambda(), copy->FindChild("leaf"));
    EXPECT_EQ(copied.peers[0]->total, 5);
    EXPECT_EQ(peer->total, 0);

    // Copied alone, a component has no tree to turn to, so its peer is still the original.
    EXPECT_THAT(outside->AddCopy(*counter).As<Counter>()->peers, ElementsAre(peer));
}

TEST_F(Objects, MessagesReachDisabledComponentsAndEventsSurviveChangesDuringARaise) {
    const Ref<Object> object = NewObject("object");
    const Ref<Counter> a = object->Add<Counter>();
    const Ref<Counter> b = object->Add<Counter>();
    b->SetEnabled(false);
    object->Send(Count, 2);
    EXPECT_EQ(b->total, 2);
    object->Send(Reset);

    Event<int> event;
    // Clearing during a raise does not cut it short: the first raise still gives a its 1 and b its
    // 10. The second finds just the wired handler, which Clear leaves, and brings b to 20; the
    // bound 10 is passed instead of the raised 1.
    event.Add(a, [&](int) { event.Clear(); });
    event.Add(*a, &Counter::Add);
    event.Wire(HANDLER(b, Add, 10));
    event(1);
    event(1);
    EXPECT_EQ(a->total, 1);
    EXPECT_EQ(b->total, 20);
    EXPECT_EQ(event.handlers()[0].name(), "Add");
    EXPECT_EQ(event.handlers()[0].argument(), "10");
}

TEST_F(Objects, PosesComposeSurviveReparentingAndRefuseNonsense) {
    const Ref<Object> parent = NewObject("parent", {}, {10, 0, 0});
    parent->SetRotation(Euler(0, 90, 0));
    parent->SetLocalScale(Vec3(2));
    // One metre ahead, doubled by the scale and turned to x, lands 2 m from the parent's 10.
    const Ref<Object> child = NewObject("child", parent, kForward);
    EXPECT_TRUE(NearlyEqual(child->position(), {12, 0, 0}));

    child->SetParent(nullptr);
    EXPECT_TRUE(NearlyEqual(child->localPosition(), {12, 0, 0}));
    EXPECT_TRUE(NearlyEqual(child->forward(), kRight));
    EXPECT_EQ(child->localScale(), Vec3(2));

    // A scale of zero cannot be divided out, NaN is no position, and a parent cannot hang under
    // its own child. The child's position stays finite throughout, with two errors told in all.
    parent->SetLocalScale({});
    child->SetParent(parent);
    child->SetLocalPosition(Vec3(std::nanf("")));
    parent->SetParent(child);
    EXPECT_TRUE(IsFinite(child->position()));
    EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST(Maths, AnglesRoundTripAndDegenerateInputIsDefined) {
    // At a pitch of 90 or 270, yaw and roll turn about the same axis; the angles come back as
    // given because the roll here is 0.
    for (const Vec3 angles : {Vec3(0), Vec3(10, 200, 30), Vec3(350, 45, 0), Vec3(90, 30, 0), Vec3(270, 30, 0)}) {
        EXPECT_LT(Distance(EulerAngles(Euler(angles)), angles), 0.05f);
    }
    EXPECT_LT((Euler(30, 0, 0) * kForward).y, 0);
    for (const Vec3 direction : {kUp, -kUp, -kForward, Normalized(Vec3(1, 2, 3))}) {
        EXPECT_TRUE(NearlyEqual(LookRotation(direction) * kForward, direction));
    }
    EXPECT_EQ(LookRotation({}), Quat());
    EXPECT_EQ(RotationBetween({}, kUp), Quat());
    EXPECT_EQ(Angle(Vec3(), kUp), 0);
    EXPECT_TRUE(IsFinite(Slerp(kForward, -kForward, 0.5f)));
}

}  // namespace
}  // namespace zv
