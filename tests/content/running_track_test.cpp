/*
 * Parses a course whose second obstacle breaks one rule at a time and expects a DataError that
 * names the field at fault.
 */
#include "content/places/running_track.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/json.h"

namespace zv::content {
namespace {

TEST(Courses, ARowThatCannotBeRunIsRefusedByItsField) {
    // The good row at 10 comes first, so the broken one is obstacles[1]: all three lanes taken, a
    // lane 2, only 2 beyond the first row, and past the finish at 50.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"at": 20, "kind": "Gap", "lanes": [-1, 0, 1]})", "obstacles[1].lanes"},
        {R"({"at": 20, "kind": "Gap", "lanes": [2]})", "obstacles[1].lanes[0]"},
        {R"({"at": 12, "kind": "Gap", "lanes": [0]})", "obstacles[1].at"},
        {R"({"at": 60, "kind": "Ball", "lanes": [0]})", "obstacles[1].at"}};
    for (const auto& [row, field] : cases) {
        const std::string text = fmt::format(
            R"({{"finish": 50, "checkpoints": [], "rivals": [], "obstacles": [{{"at": 10, "kind": "Gap", "lanes": [0]}}, {}]}})",
            row);
        EXPECT_THAT([&] { Json::Parse(text, "course").As<Course>(); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(field)));
    }
}

}  // namespace
}  // namespace zv::content
