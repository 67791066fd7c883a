/*
 * Looks scenes up by name against a table of expected answers: letter case makes no difference,
 * while a partial name, an unknown one, the empty string and scenes that are not for starting give
 * an empty name.
 */
#include "content/scenes/scenes.h"

#include <gtest/gtest.h>

namespace zv::content {
namespace {

TEST(Scenes, AreStartedByNameInAnyCaseButNotTheSurroundingsOthersBringIn) {
    const std::pair<const char*, const char*> cases[] = {
        {"Maze", "Maze"},       {"maze", "Maze"}, {"Story", "STORY"}, {"match3d", "MATCH3D"},
        {"uiscene", "UIScene"}, {"MazeEnv", ""},  {"bubble", ""},     {"ENV1", ""},
        {"Runner", ""},         {"Maz", ""},      {"Nowhere", ""},    {"", ""},
    };
    for (const auto& [asked, found] : cases) EXPECT_EQ(SceneNamed(asked), found) << asked;
}

}  // namespace
}  // namespace zv::content
