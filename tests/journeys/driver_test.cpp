#include "drive/driver/commands.h"
#include "engine/core/json.h"
#include "support/game/journey.h"
#include "support/game/save.h"

namespace zv::drive {
namespace {

using Driver = Journey;

TEST_F(Driver, AnswersEveryLineWithJsonAndFailsWhatAPlayerCouldNotDo) {
    Launch({.saved = {{"A key", "it's \"saved\""}, {"Share", 33.3f}}, .adverts = Adverts::Manual});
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
        EXPECT_EQ(Json::Parse(answer.json, test.command)["ok"].As<bool>(), test.ok) << answer.json;
        EXPECT_THAT(answer.json, testing::HasSubstr(test.answerHolds));
    }
}

TEST_F(Driver, OffersNothingThatTheScreensBeforeATeamMatchCover) {
    Launch({.saved = Save().AtLevel(2, 0)});
    Tap("btnCloseOnClick");
    Tap("btnStartOnClick");
    Tap("btnModeOnClick", "3");
    for (const char* menu : {"UI_MultiplayerCountdown", "UI_MultiplayerTeamScreen", "UI_MultiplayerMapLoadingScreen"}) {
        SCOPED_TRACE(menu);
        UntilMenu(menu);
        Wait(0.5f);
        const std::string shown = RunCommand(game(), "ui").json;
        EXPECT_THAT(shown, testing::Not(testing::HasSubstr("btnModeOnClick")));
        EXPECT_THAT(shown, testing::Not(testing::HasSubstr("Choose a mode")));
        EXPECT_FALSE(Json::Parse(RunCommand(game(), "until button btnModeOnClick 0.2").json, "until")["ok"].As<bool>());
        EXPECT_THAT(RunCommand(game(), "tap btnModeOnClick 0").json, testing::HasSubstr("would land on"));
    }
    UntilScene("MULTIPLAYER");
}

}  // namespace
}  // namespace zv::drive
