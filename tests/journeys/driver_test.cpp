/*
 * Sends text commands to a launched game and checks that the JSON answers match what a player
 * could see and touch at that moment. The fixture's helpers ask for the interface or the state,
 * parse the answer and reduce it to plain lists of names. The tests bring up screens that cover
 * one another, then compare those lists and try taps and waits that must be refused. Commands that
 * are expected to fail go to the runner directly, as the asking helper records a failed answer as
 * a test failure.
 */
#include "drive/driver/autoplay.h"
#include "drive/driver/commands.h"
#include "engine/core/json.h"
#include "support/game/journey.h"
#include "support/game/save.h"

namespace zv::drive {
namespace {

class Driver : public Journey {
protected:
    // A failed command marks the test as failed but does not stop it: the answer is still parsed
    // and returned.
    Json Ask(const char* command) {
        const Answer answer = RunCommand(game(), command);
        EXPECT_TRUE(answer.ok) << answer.json;
        return Json::Parse(answer.json, command);
    }

    std::vector<std::string> TextsShown() {
        std::vector<std::string> texts;
        for (const Json& text : Ask("ui")["texts"].items()) texts.push_back(text.As<std::string>());
        return texts;
    }

    /// By handler.
    std::vector<std::string> ButtonsShown() {
        std::vector<std::string> buttons;
        // Buttons that share a handler appear here once each, so the list can hold the same name
        // more than once.
        for (const Json& button : Ask("ui")["buttons"].items()) buttons.push_back(button["handler"].As<std::string>());
        return buttons;
    }

    std::vector<std::string> Overlays() {
        std::vector<std::string> names;
        for (const Json& name : Ask("state")["overlays"].items()) names.push_back(name.As<std::string>());
        return names;
    }
};

TEST_F(Driver, AnswersEveryLineWithJsonAndFailsWhatAPlayerCouldNotDo) {
    // The saved names and values try the quoting: a key with a space, a value with quotes and an
    // apostrophe, and a float that must be written as 33.3 and not with the digits of its binary
    // value.
    Launch({.saved = {{"A key", "it's \"saved\""}, {"Share", 33.3f}}, .adverts = Adverts::Manual});
    // The rows run in order against one game, so the order matters. Waiting for the loading scene
    // fails before Accept is tapped and succeeds after it, and "#1" is refused where "#0" is
    // tapped because the count starts at 0 and there is one such button.
    const struct {
        const char* command;
        bool ok;
        const char* answerHolds;
    } cases[] = {
        {"get 'A key'", true, R"("value": "it's \"saved\"")"},
        {"get A\\ Key", true, R"("value": null)"},
        {"get Share", true, R"("value": 33.3})"},
        {"key 'left shift'", true, ""},
        {"key Shifty", false, "no key"},
        {"mouse 40 -20", true, ""},
        {"mouse right 20", false, "number"},
        {"until button btnAcceptOnClick", true, "seconds"},
        {"wait 1", true, ""},
        {"ui", true, R"("handler": "btnDeclineOnClick")"},
        {"tap btnAcceptOnClick #1", false, "No control"},
        {"until scene LoadingScene 0.5", false, "Waited"},
        {"tap btnAcceptOnClick #0", true, ""},
        {"until scene LoadingScene", true, ""},
        {"state", true, R"("scene": "LoadingScene")"},
        {"wait soon", false, "number"},
        {"touch 0 down 5", false, "Usage"},
        {"until text \"unclosed", false, "quote"},
        {"dance", false, "no command"},
    };
    for (const auto& test : cases) {
        const Answer answer = RunCommand(game(), test.command);
        // Failed commands must answer with valid JSON as well, so the result is read from the text
        // itself and not from the answer's own flag.
        EXPECT_EQ(Json::Parse(answer.json, test.command)["ok"].As<bool>(), test.ok) << answer.json;
        EXPECT_THAT(answer.json, testing::HasSubstr(test.answerHolds));
    }
}

// A label's place is given as a button's is, so that the two can be laid over each other.
TEST_F(Driver, PlacesEachLabelItShowsInTheFormOfTheButtons) {
    Launch({.adverts = Adverts::Manual});
    Until(game(), Condition::Button, "btnAcceptOnClick");
    Wait(1);
    // Labels and buttons are taken from one answer, so their places belong to the same moment and
    // can be compared.
    const Json shown = Ask("ui");
    const auto rectOf = [](const Json& item) {
        std::vector<float> rect;
        for (const Json& number : item["rect"].items()) rect.push_back(number.As<float>());
        return rect;
    };
    std::vector<std::string> labels;
    // Stays empty if the word is not found; the size checks below then end the test before
    // anything is indexed.
    std::vector<float> accept;
    for (const Json& label : shown["labels"].items()) {
        labels.push_back(label["text"].As<std::string>());
        if (labels.back() == "Accept") accept = rectOf(label);
    }
    // The same texts, seen as a player sees them.
    EXPECT_EQ(labels, TextsShown());
    std::vector<float> button;
    for (const Json& item : shown["buttons"].items()) {
        if (item["handler"].As<std::string>() == "btnAcceptOnClick") button = rectOf(item);
    }
    // x, y, width and height: the word lies inside its button, and neither is empty.
    ASSERT_EQ(accept.size(), 4u);
    ASSERT_EQ(button.size(), 4u);
    EXPECT_GT(accept[2], 0);
    EXPECT_GT(accept[3], 0);
    // The left and top edges are compared directly, the right and bottom ones as start plus size.
    // A word at x 70 and 60 wide fits a button at x 50 and 100 wide, as 70 >= 50 and 130 <= 150.
    EXPECT_GE(accept[0], button[0]);
    EXPECT_GE(accept[1], button[1]);
    EXPECT_LE(accept[0] + accept[2], button[0] + button[2]);
    EXPECT_LE(accept[1] + accept[3], button[1] + button[3]);
}

TEST_F(Driver, OffersNothingThatTheScreensBeforeATeamMatchCover) {
    Launch({.saved = Save().AtLevel(2, 0)});
    Tap("btnCloseOnClick");
    Tap("btnStartOnClick");
    Tap("btnModeOnClick", "3");
    // The menus are listed in the order in which they open, since each pass waits for its own menu
    // to come up.
    for (const char* menu : {"UI_MultiplayerCountdown", "UI_MultiplayerTeamScreen", "UI_MultiplayerMapLoadingScreen"}) {
        SCOPED_TRACE(menu);
        UntilMenu(menu);
        Wait(0.5f);
        const std::string shown = RunCommand(game(), "ui").json;
        EXPECT_THAT(shown, testing::Not(testing::HasSubstr("btnModeOnClick")));
        EXPECT_THAT(shown, testing::Not(testing::HasSubstr("Choose a mode")));
        // The wait has to run out, so its limit is kept short. The tap after it is refused for a
        // different reason: the touch would reach whatever lies on top.
        EXPECT_FALSE(Json::Parse(RunCommand(game(), "until button btnModeOnClick 0.2").json, "until")["ok"].As<bool>());
        EXPECT_THAT(RunCommand(game(), "tap btnModeOnClick 0").json, testing::HasSubstr("would land on"));
    }
    UntilScene("MULTIPLAYER");
}

TEST_F(Driver, ShowsNoTextOfTheWinMenuUnderTheNewsOfTeamMatches) {
    Launch({.saved = Save().AtLevel(0, 5).With("MultiplayerUnlockedPopupDisplayed", 0)});
    UntilPopup("PalletsWon");
    Tap("btnCloseOnClick");
    Tap("Listener_PlayButton");
    Tap("OnContinue");
    ASSERT_EQ(Autoplay(game(), 240, true), "Story_Win");
    Wait(4);
    // Shows that these texts are reported while the menu is uncovered. Without this, their absence
    // further down could just mean that they are never listed.
    EXPECT_THAT(TextsShown(), testing::IsSupersetOf({"Victory!", "Headshots", "Painted"}));

    Tap("btnClaimOnClick");
    UntilText("TEAM VS TEAM MODE IS NOW UNLOCKED");
    Wait(1);
    Snap("driver_unlocked_over_win");
    const std::vector<std::string> shown = TextsShown();
    EXPECT_THAT(shown, testing::Contains("TEAM VS TEAM MODE IS NOW UNLOCKED"));
    for (const char* behind : {"Victory!", "Headshots", "Painted", "Level 6"}) {
        EXPECT_THAT(shown, testing::Not(testing::Contains(behind)));
    }
    // The wait command has to agree with the list: a covered text does not count as shown, though
    // its menu is still there behind the news.
    EXPECT_FALSE(RunCommand(game(), "until text Victory! 0.1").ok);
}

TEST_F(Driver, ListsTheAdvertLoadingOverlayWhileItStopsPlay) {
    Launch({.saved = Save().WithAdvertOffers(), .adverts = Adverts::Manual});
    UntilPopup("PalletsWon");
    Tap("btnCloseOnClick");
    UntilText("LEVEL : 1");
    EXPECT_THAT(Overlays(), testing::IsEmpty());
    // While the advert opens, a clear screen takes the touches: the home screen shows but cannot be used, and the
    // screen's spinner, still fading in and then behind the advert, is never seen.
    Tap("btnGetCoinsOnClick");
    EXPECT_THAT(Overlays(), testing::IsEmpty());
    EXPECT_THAT(ButtonsShown(), testing::Contains("btnGunsOnClick"));
    // Being listed is not enough for a tap: the button is visible, but the clear screen would take
    // the touch, so both the tap and the wait for the button fail.
    EXPECT_FALSE(RunCommand(game(), "tap btnGunsOnClick").ok);
    EXPECT_FALSE(RunCommand(game(), "until button btnGunsOnClick 0.1").ok);

    // Asked for again at once, the advert is not ready: the game waits for one to load.
    Wait(2);
    Tap("CloseAdvert");
    Tap("btnGetCoinsOnClick");
    Wait(0.5f);
    EXPECT_THAT(Overlays(), testing::ElementsAre("AdLoadingMenu"));
    EXPECT_EQ(Ask("state")["timeScale"].As<float>(), 0);
    // The match is exact, so a text of the home screen showing through the overlay would fail it.
    EXPECT_THAT(TextsShown(), testing::ElementsAre("Loading video", "Try again in a moment"));
    // The screen that takes the touches is no button.
    EXPECT_THAT(ButtonsShown(), testing::IsEmpty());

    // Nothing is tapped here. The overlay has to go by itself, although the time scale is 0 while
    // it is up, and normal speed has to come back with it.
    Wait(5);
    EXPECT_THAT(Overlays(), testing::IsEmpty());
    EXPECT_EQ(Ask("state")["timeScale"].As<float>(), 1);
    EXPECT_THAT(TextsShown(), testing::Contains("LEVEL : 1"));
}

}  // namespace
}  // namespace zv::drive
