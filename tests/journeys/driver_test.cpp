#include "drive/driver/commands.h"
#include "engine/core/json.h"
#include "support/game/journey.h"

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

}  // namespace
}  // namespace zv::drive
