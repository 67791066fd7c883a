/*
 * Checks which callbacks come, and in what order, as objects are created, switched, destroyed,
 * pooled and moved between scenes. Probes write to one shared string, which a test empties with
 * Taken and compares whole, so an extra callback fails as surely as a missing one. Destroy and
 * scene loads are finished in the next step, so the tests step before they look for the result.
 */
#include "engine/core/pools.h"
#include "engine/core/scenes.h"
#include "support/engine/engine_test.h"

namespace zv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string trace;

/// Writes its callbacks into `trace` as "name.callback", and may act in one of them.
class Probe : public Behaviour<Probe> {
public:
    std::string actsIn;
    std::function<void(Probe&)> act;

private:
    void Note(const std::string& callback) {
        trace += (trace.empty() ? "" : " ") + object().name() + "." + callback;
        // The note is written first, so callbacks set off by the act follow it in the trace.
        if (callback == actsIn) act(*this);
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

class LifeCycle : public EngineTest {
protected:
    LifeCycle() { trace.clear(); }

    static std::string Taken() { return std::exchange(trace, {}); }

    /// A template "a" with a child "b", each with a probe.
    static Ref<Object> NewPair() {
        const Ref<Object> a = NewTemplate("a");
        a->Add<Probe>();
        NewObject("b", a)->Add<Probe>();
        return a;
    }
};

TEST_F(LifeCycle, CallbacksFollowTheirRulesAlsoWhenReentered) {
    const auto switchOff = [](Probe& p) { p.object().SetActive(false); };
    const auto destroy = [](Probe& p) { Destroy(p.object()); };
    // What stands before the bar happens within Instantiate, what follows it in the next step. A
    // parent is created and enabled before its child is created. Switched off in its create, it is
    // not enabled and the child is not created; destroyed there, it gets destroy without disable,
    // never having been enabled.
    const struct {
        const char* actsIn;
        std::function<void(Probe&)> act;
        const char* expected;
    } cases[] = {
        {"", {}, "a.create a.enable b.create b.enable | a.start b.start a.update b.update"},
        {"create", switchOff, "a.create |"},
        {"enable", switchOff, "a.create a.enable a.disable |"},
        {"create", destroy, "a.create | a.destroy"},
        {"create", [](Probe& p) { p.SetEnabled(false); }, "a.create b.create b.enable | b.start b.update"},
        {"start", switchOff, "a.create a.enable b.create b.enable | a.start a.disable b.disable"},
        {"update", destroy,
         "a.create a.enable b.create b.enable | a.start b.start a.update a.disable b.disable a.destroy b.destroy"},
        {"enable", [](Probe& p) { DestroyNow(p.object()); }, "a.create a.enable a.disable a.destroy |"},
        {"update", [](Probe& p) { DestroyNow(p.object().child(0)); },
         "a.create a.enable b.create b.enable | a.start b.start a.update b.disable b.destroy"},
        {"start",
         [](Probe& p) {
             // Off and on again within start brings disable and enable but no second start, and
             // the update still comes in the same frame.
             p.SetEnabled(false);
             p.SetEnabled(true);
         },
         "a.create a.enable b.create b.enable | a.start a.disable a.enable b.start a.update b.update"},
    };
    for (const auto& test : cases) {
        Restart();
        const Ref<Object> original = NewPair();
        // Only the parent's probe is told to act; the copy takes these settings over from the
        // template.
        original->Get<Probe>()->actsIn = test.actsIn;
        original->Get<Probe>()->act = test.act;
        Taken();
        Instantiate(original);
        trace += " |";
        Step();
        EXPECT_EQ(Taken(), test.expected);
    }
}

TEST_F(LifeCycle, TemplatesNeverRunAndInactiveCopiesWaitForTheirFirstActivation) {
    const Ref<Object> original = NewPair();
    original->SetActive(false);
    const Ref<Object> copy = Instantiate(original);
    original->SetActive(true);
    Step();
    EXPECT_EQ(Taken(), "");
    EXPECT_FALSE(Find<Probe>());

    // With its probe off, the child is created at the first activation but not enabled. The second
    // activation creates nothing anew, and there is no start because no step has run since.
    copy->child(0)->Get<Probe>()->SetEnabled(false);
    copy->SetActive(true);
    copy->SetActive(false);
    copy->SetActive(true);
    EXPECT_EQ(Taken(), "a.create a.enable b.create a.disable a.enable");
    EXPECT_EQ(FindAll<Probe>().size(), 2u);
}

TEST_F(LifeCycle, WhatIsDestroyedStaysReadableUntilTheFrameEnds) {
    const Ref<Object> a = Instantiate(NewPair());
    const Ref<Probe> probe = a->Get<Probe>();
    probe->actsIn = "disable";
    probe->act = [](Probe& p) { Destroy(p.object()); };
    Taken();

    // The probe destroys its object while being disabled, and the object is destroyed once more
    // after that. Each probe still gets one destroy, and switching the object on again brings no
    // enable.
    a->SetActive(false);
    Destroy(a);
    a->SetActive(true);
    EXPECT_EQ(probe->actsIn, "disable");
    EXPECT_FALSE(FindNamed("b"));
    Step();
    EXPECT_EQ(Taken(), "a.disable b.disable a.destroy b.destroy");

    // Once the place of the destroyed probe is used anew, old handles must stay empty rather than
    // find the newcomer.
    NewObject("takes the slot")->Add<Probe>();
    EXPECT_FALSE(a);
    EXPECT_EQ(probe, nullptr);
    Guarded(nullptr, [&] { probe->SetEnabled(true); });
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Probe")));
}

class Door : public Behaviour<Door> {};
class Gate : public Behaviour<Gate, Door> {};

TEST_F(LifeCycle, SearchesByTypeReportCreationOrderAndLearnOfKindsThatComeLater) {
    const auto names = [](const std::vector<Ref<Door>>& doors) {
        std::vector<std::string> found;
        for (const Ref<Door>& door : doors) found.push_back(door->object().name());
        return found;
    };
    const Ref<Object> first = NewObject("first");
    first->Add<Door>();
    // A kind of door whose only one is switched off when the search is first made.
    const Ref<Object> asleep = NewObject("asleep");
    asleep->Add<Gate>();
    asleep->SetActive(false);
    EXPECT_THAT(names(FindAll<Door>()), ElementsAre("first"));

    NewObject("third")->Add<Gate>();
    // Switched on late, or off and on again, a door keeps the place in the list that its creation
    // gave it.
    asleep->SetActive(true);
    first->SetActive(false);
    first->SetActive(true);
    NewObject("fourth")->Add<Door>();
    EXPECT_THAT(names(FindAll<Door>()), ElementsAre("first", "asleep", "third", "fourth"));
    EXPECT_EQ(FindAll<Gate>().size(), 2u);
    Destroy(asleep);
    Step();
    EXPECT_THAT(names(FindAll<Door>()), ElementsAre("first", "third", "fourth"));
}

TEST_F(LifeCycle, AReplacedSceneIsGoneBeforeTheNextIsCreated) {
    Scenes::Define("first", [] {
        NewObject("a")->Add<Probe>();
        const Ref<Object> kept = NewObject("kept");
        // Only create is traced for this probe: callbacks wait until the scene's function is done,
        // and by then it is switched off.
        kept->Add<Probe>()->SetEnabled(false);
        KeepAcrossScenes(kept);
        NewTemplate("goes with its scene");
    });
    Scenes::Define("second", [] { NewObject("b")->Add<Probe>(); });
    Scenes::unloaded().Add(NewTemplate("listener"), [](const std::string& name) { trace += " unloaded:" + name; });
    KeepAcrossScenes(Scenes::unloaded().handlers().front().target().As<Object>());

    Scenes::Load(0);
    Step();
    EXPECT_EQ(Taken(), "a.create a.enable kept.create a.start a.update");
    Scenes::Load("second");
    Step();
    EXPECT_EQ(Taken(), "a.disable a.destroy unloaded:first b.create b.enable b.start b.update");
    // Left are b, the kept object and the listener; the template made in the first scene has gone
    // with it.
    EXPECT_EQ(ObjectCount(), 3);
}

TEST_F(LifeCycle, MergingScenesDisturbsNothing) {
    Scenes::Define("mode", [] { NewObject("a")->Add<Probe>(); });
    Scenes::Define("place", [] { NewObject("ground"); });
    Scenes::Load("mode");
    Step();
    Scenes::LoadAdditive("place");
    EXPECT_FALSE(Scenes::IsLoaded("place"));
    Step();
    Taken();

    // The object changes scenes without being disabled or created anew, so update is its one
    // callback. An additive load does not count as replacing, so the last to replace is still
    // "mode".
    Scenes::Merge("mode", "place");
    Step();
    EXPECT_EQ(Taken(), "a.update");
    EXPECT_EQ(Scenes::activeName(), "place");
    EXPECT_EQ(Scenes::lastReplacingName(), "mode");
    EXPECT_EQ(FindNamed("a")->scene(), FindNamed("ground")->scene());
}

TEST_F(LifeCycle, PoolsReuseCopiesAndForgetAnEarlierTimedReturn) {
    DefineTemplate("ball", NewPair);
    const Ref<Object> first = Pools::Spawn("ball", {1, 2, 3});
    Pools::Despawn(first, 0.5f);
    // Given back twice, the copy must be in the pool once: the second Spawn below gets another.
    // The return timed for 0.5 s belongs to the earlier use and must not take the copy from its
    // new user.
    Pools::Despawn(first);
    Pools::Despawn(first);

    EXPECT_EQ(Pools::Spawn("ball", {}), first);
    EXPECT_NE(Pools::Spawn("ball", {}), first);
    RunFor(1);
    EXPECT_TRUE(first->active());
}

}  // namespace
}  // namespace zv
