#include "engine/platform/command_line.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/world.h"

namespace zv {
namespace {

TEST(CommandLineOptions, TheTunablesComeFromAnAddressOrAPlainPath) {
    const std::string here = std::filesystem::current_path().string();
    const struct {
        const char* given;
        std::string taken;
    } cases[] = {
        {"https://example.org/remote.json", "https://example.org/remote.json"},
        {"file:///srv/remote.json", "file:///srv/remote.json"},
        {"/srv/remote.json", "file:///srv/remote.json"},
        {"tunables/remote.json", "file://" + here + "/tunables/remote.json"},
    };
    for (const auto& test : cases) {
        WorldSettings world;
        std::string scene;
        CommandLine line("test");
        // Has to come before Parse, which fills in the settings bound here.
        line.WorldOptions(world, scene);
        std::string program = "zavozoder", option = "--remote-config", value = test.given;
        char* argv[] = {program.data(), option.data(), value.data()};
        EXPECT_EQ(line.Parse(3, argv), std::nullopt);
        EXPECT_EQ(world.remoteConfigUrl, test.taken);
    }
}

}  // namespace
}  // namespace zv
