/*
 * Checks that JSON values are read as the types asked for, and that a failed read tells the file,
 * the field and the reason.
 */
#include "engine/core/json.h"

#include "support/engine/engine_test.h"

namespace zv {
namespace {

// Numbers run on from the last one given: Sun is 0, Rain 4, Snow 5.
NAMED_ENUM(Weather, Sun, Rain = 4, Snow)

TEST(JsonReading, ReadsTypedValuesAndFallsBackOnlyWhenAbsent) {
    const Json json = Json::Parse(R"({"sky": ["Snow", "Sun"], "at": [1, 2.5, 3], "tint": "#ff0000"})", "day.json");
    EXPECT_THAT(json["sky"].As<std::vector<Weather>>(), testing::ElementsAre(Weather{5}, Weather::Sun));
    EXPECT_EQ(json["at"].As<Vec3>(), Vec3(1, 2.5f, 3));
    EXPECT_EQ(json["tint"].As<Color>(), Color(1, 0, 0, 1));
    // An absent member may be asked for members of its own, so a whole path needs one fallback. A
    // value that is there but of the wrong type throws instead.
    EXPECT_EQ(json["wind"]["speed"].Or(7), 7);
    EXPECT_THROW(json["tint"].Or(7), DataError);
}

TEST(JsonReading, ErrorsNameTheFileTheFieldAndWhatWasExpected) {
    const std::pair<std::string, const char*> cases[] = {
        {R"({"days": [{"sky": "Sun"}, {"sky": "Hail"}]})",
         "week.json: days[1].sky: expected one of Sun, Rain, Snow, found \"Hail\""},
        {R"({"days": [{}]})", "days[0].sky: expected one of Sun, Rain, Snow, found nothing"},
        {R"({"days": 3})", "days: expected a list, found 3"},
        {R"({"days": [)", "week.json: parse error at line 1"},
        {std::string(5000, '['), "nested too deeply"},
    };
    for (const auto& [text, expected] : cases) {
        const auto read = [&text = text] {
            // Parsing and reading both belong inside the call, since some cases fail in Parse and
            // others at the field.
            for (const Json& day : Json::Parse(text, "week.json")["days"].items()) day["sky"].As<Weather>();
        };
        EXPECT_THAT(read, testing::ThrowsMessage<DataError>(testing::HasSubstr(expected)));
    }
}

}  // namespace
}  // namespace zv
