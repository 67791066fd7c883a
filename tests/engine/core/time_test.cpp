/*
 * Checks that game time stands still while some holder keeps a stop, and that the play scale set
 * meanwhile waits underneath until the last holder resumes or is destroyed. The tests use bare
 * components as holders, and read the outcome from the scale and from the game seconds that pass
 * while frames run.
 */
#include "support/engine/engine_test.h"

namespace zv {
namespace {

class Screen : public Behaviour<Screen> {};

class Stops : public EngineTest {
protected:
    static Ref<Screen> NewScreen(const char* name) { return NewObject(name)->Add<Screen>(); }

    /// Game seconds that pass in a tenth of a second.
    float GameTimeOfATenth() {
        const float from = Time::now();
        RunFor(0.1f);
        return Time::now() - from;
    }
};

TEST_F(Stops, PlayRunsAgainOnlyWhenTheLastScreenCloses) {
    // Were the newest holder the one that counted, closing the second first would start time too
    // early; the other order catches the opposite mistake.
    for (const bool firstClosesFirst : {true, false}) {
        SCOPED_TRACE(firstClosesFirst);
        Restart();
        const Ref<Screen> first = NewScreen("first"), second = NewScreen("second");
        Time::Stop(*first);
        Time::Stop(*second);
        Time::Resume(firstClosesFirst ? *first : *second);
        EXPECT_TRUE(Time::IsStopped());
        EXPECT_EQ(Time::scale(), 0);
        EXPECT_EQ(GameTimeOfATenth(), 0);

        Time::Resume(firstClosesFirst ? *second : *first);
        EXPECT_FALSE(Time::IsStopped());
        EXPECT_EQ(Time::scale(), 1);
        EXPECT_NEAR(GameTimeOfATenth(), 0.1f, 1e-4f);
    }
}

TEST_F(Stops, ASlowMotionGoesOnUnderAStopWithoutEndingIt) {
    Time::SetScale(0.05f);
    const Ref<Screen> pause = NewScreen("pause");
    Time::Stop(*pause);
    Time::SetScale(0.3f);
    EXPECT_EQ(Time::scale(), 0);
    EXPECT_EQ(Time::playScale(), 0.3f);
    Time::Resume(*pause);
    EXPECT_EQ(Time::scale(), 0.3f);

    // A slow motion that ends under a stop leaves it standing.
    Time::Stop(*pause);
    Time::SetScale(1);
    EXPECT_EQ(GameTimeOfATenth(), 0);
    Time::Resume(*pause);
    EXPECT_EQ(Time::scale(), 1);
}

TEST_F(Stops, AStopIsOnePerHolderAndEndsWithIt) {
    const Ref<Screen> twice = NewScreen("twice"), gone = NewScreen("gone");
    Time::Stop(*twice);
    // A repeated stop by one holder is not counted up, so the single Resume below has to end it.
    Time::Stop(*twice);
    Time::Resume(*twice);
    EXPECT_FALSE(Time::IsStopped());

    // Resuming what never stopped changes nothing.
    Time::Stop(*gone);
    Time::Resume(*twice);
    EXPECT_TRUE(Time::IsStopped());
    Destroy(gone->object());
    // The check comes a frame after Destroy, so the stop need not be gone at the call itself.
    Step();
    EXPECT_FALSE(Time::IsStopped());
    EXPECT_EQ(Time::scale(), 1);
}

}  // namespace
}  // namespace zv
