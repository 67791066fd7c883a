/*
 * Launches the game through its opening scenes and checks what a player's consent answer leads to.
 * Simulated touches press buttons found by handler name, and waits on the active scene's name show
 * how far the launch has come. Several tests restart on one data folder, so that the second launch
 * has only the saved answer to go by.
 */
#include "content/scenes/scenes.h"
#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "engine/platform/outside/consent_form.h"
#include "engine/platform/outside/house_adverts.h"
#include "engine/platform/preferences.h"
#include "engine/ui/queries.h"
#include "foundation/data_holder.h"
#include "support/engine/engine_test.h"
#include "support/engine/temporary_folder.h"

namespace zv {
namespace {

class Launching : public EngineTest {
protected:
    // Returns as soon as the scene is active, so a passing wait costs less than its limit. An
    // expected failure runs for the whole time.
    bool Reaches(std::string_view scene, float seconds) {
        return RunUntil([&] { return Scenes::activeName() == scene; }, seconds);
    }

    void Touch(Vec2 point) {
        Input::FeedTouch(0, Input::TouchPhase::Began, point);
        Step();
        Input::FeedTouch(0, Input::TouchPhase::Ended, point);
        Step();
    }

    // Compares just the first handler of a visible control. FAIL leaves this helper alone, so the
    // calling test goes on to its next line.
    void Tap(std::string_view handler) {
        for (const ui::ControlInfo& control : ui::VisibleControls()) {
            if (!control.handlers.empty() && control.handlers[0].name == handler) return Touch(control.rect.centre());
        }
        FAIL() << "No button calls " << handler;
    }
};

TEST_F(Launching, APlayerWhoDeclinesIsAskedOnceIsNotReportedAsConsentingAndReachesTheMenus) {
    const TemporaryFolder folder;
    Restart({.dataDirectory = folder.path()});
    content::StartGame();
    // The launch must stay put for the full two seconds, because the form has no answer yet.
    EXPECT_FALSE(Reaches("LoadingScene", 2));
    Tap("btnDeclineOnClick");
    ASSERT_TRUE(Reaches("LoadingScene", 1));

    RunFor(2);
    ASSERT_TRUE(Use<HouseAdverts>().IsShowing(AdvertFormat::AppOpen));
    Touch({200, 400});
    EXPECT_FALSE(Use<HouseAdverts>().IsShowing(AdvertFormat::AppOpen));
    EXPECT_TRUE(Reaches("UIScene", 15));
    EXPECT_FALSE(Use<HouseAdverts>().mayPersonalise());

    Restart({.dataDirectory = folder.path()});
    content::StartGame();
    // The short limit leaves no room for a second form: the saved refusal has to be enough.
    EXPECT_TRUE(Reaches("LoadingScene", 0.2f));
    EXPECT_FALSE(Use<HouseAdverts>().mayPersonalise());
    Restart();
}

TEST_F(Launching, AGameStartedPastTheFormStillTellsTheNetworkTheSavedAnswer) {
    for (const char* answer : {"btnAcceptOnClick", "btnDeclineOnClick"}) {
        const TemporaryFolder folder;
        Restart({.dataDirectory = folder.path()});
        content::StartGame();
        ASSERT_FALSE(Reaches("LoadingScene", 1));
        Tap(answer);
        ASSERT_TRUE(Reaches("LoadingScene", 1));

        Restart({.dataDirectory = folder.path()});
        Use<HouseAdverts>().script = AdvertScript::Reward;
        content::StartGame("UIScene");
        ASSERT_TRUE(Reaches("UIScene", 15));
        // One side must be a std::string, since two char pointers would compare addresses and not
        // text.
        EXPECT_EQ(Use<HouseAdverts>().mayPersonalise(), answer == std::string("btnAcceptOnClick"));
        Restart();
    }
}

TEST_F(Launching, OnlyAnAcceptedFormIsConsentAndAFailedOneIsOfferedAgain) {
    using enum ConsentForm::Step;
    // The empty optional is the run in which no step fails, and the one run where consent is
    // expected.
    for (const std::optional<ConsentForm::Step> failing :
         {std::optional<ConsentForm::Step>(), {Update}, {Load}, {Show}}) {
        Restart();
        Use<HouseAdverts>().script = AdvertScript::Reward;
        Use<ConsentForm>().failingStep = failing;
        content::StartGame();
        ASSERT_TRUE(Reaches("LoadingScene", 1));
        EXPECT_EQ(Use<HouseAdverts>().mayPersonalise(), !failing);
        EXPECT_EQ(Preferences::Has("ConsentAppTracking"), !failing);
        EXPECT_EQ(TakeErrors().size(), failing ? 1u : 0u);
    }
}

TEST_F(Launching, TheManagersComeUpOnceFromAnySceneAndOutliveAReturnToTheFirst) {
    Use<HouseAdverts>().script = AdvertScript::Reward;
    content::StartGame("UIScene");
    Step(3);
    Scenes::Load(0);
    ASSERT_TRUE(Reaches("LoadingScene", 1));
    EXPECT_EQ(FindAll<DataHolder>().size(), 1u);
    // Both counters stay at 1 after the return to scene 0, which shows that the start-up work did
    // not run again.
    EXPECT_EQ(Preferences::GetInt("UserNoOfTimesGamePlayed"), 1);
    EXPECT_EQ(Preferences::GetInt("GameSession"), 1);
}

}  // namespace

}  // namespace zv
