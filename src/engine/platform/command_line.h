#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace zv {

struct WorldSettings;

/// A program's options. What they are bound to must live until `Parse` returns.
class CommandLine {
public:
    explicit CommandLine(const std::string& description);
    ~CommandLine();

    void Flag(const std::string& name, bool& value, const std::string& help);
    /// `take` gets each value given, and throws a `std::exception` to refuse it.
    void Option(const std::string& name, const std::string& valueName, const std::string& help,
                std::function<void(const std::string&)> take);
    /// `--data-dir`, `--size`, `--testing`, `--remote-config` and `--scene`.
    void WorldOptions(WorldSettings& world, std::string& scene);

    /// Nothing when the program should go on; else the status to exit with, the help or complaint having been printed.
    std::optional<int> Parse(int argc, char** argv);

private:
    std::unique_ptr<CLI::App> app_;
};

}  // namespace zv
