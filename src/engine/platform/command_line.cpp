/*
 * Declares a program's options on a CLI11 parser and turns the outcome of parsing into leave to go
 * on or a status to exit with. Options write into the caller's variables through references while
 * `Parse` runs. A refused value travels as an exception, rewrapped in `Option` so that `Parse` can
 * catch it.
 */
#include "engine/platform/command_line.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "engine/core/world.h"

namespace zv {
namespace {

Size ParseSize(const std::string& text) {
    Size size;
    char extra = 0;
    // `%c` matches only if something follows the second number: "1280x720" gives 2, but
    // "1280x720p" gives 3 and is refused. At most five digits are read for each side, so neither
    // can overflow an int.
    const bool wellFormed = std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &extra) == 2;
    // Compared side by side: 8x720 clamps to 16x720, differs, and is refused rather than
    // corrected.
    if (!wellFormed || size != glm::clamp(size, 16, 8192))
        throw std::invalid_argument("expected a size such as 1280x720");
    return size;
}

}  // namespace

CommandLine::CommandLine(const std::string& description) : app_(std::make_unique<CLI::App>(description)) {}

// Must stand here, where `CLI::App` is a complete type; the header only declares it, and
// `unique_ptr` could not delete it there.
CommandLine::~CommandLine() = default;

void CommandLine::Flag(const std::string& name, bool& value, const std::string& help) {
    app_->add_flag_callback(
        name, [&value] { value = true; }, help);
}

void CommandLine::Option(const std::string& name, const std::string& valueName, const std::string& help,
                         std::function<void(const std::string&)> take) {
    // Holds copies, because it runs during `Parse`, long after this call's arguments are gone.
    const auto takeAll = [name, take](const CLI::results_t& values) {
        try {
            for (const std::string& value : values) take(value);
        } catch (const std::exception& refusal) {
            // `Parse` catches only the library's own errors, so another kind of exception would
            // escape it.
            throw CLI::ValidationError(name, refusal.what());
        }
        return true;
    };
    // Each repeat is handed over in order, so for a plain text option the last one wins.
    app_->add_option(name, takeAll, help)->type_name(valueName)->take_all();
}

void CommandLine::WorldOptions(WorldSettings& world, std::string& scene) {
    const auto into = [](std::string& text) { return [&text](const std::string& value) { text = value; }; };
    Option("--data-dir", "DIR", "Where saves and logs go", into(world.dataDirectory));
    Option("--size", "WIDTHxHEIGHT", "The screen in pixels",
           [&world](const std::string& value) { world.screenSize = ParseSize(value); });
    Flag("--testing", world.testing, "Show the developers' testing tools");
    Option("--scene", "NAME", "Start in this scene", into(scene));
    Option("--remote-config", "URL", "Fetch the tunables from a file, http or https address, or a file's path",
           into(world.remoteConfigUrl));
}

std::optional<int> CommandLine::Parse(int argc, char** argv) {
    try {
        app_->parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // Asking for help is also thrown as an error, but exits with 0; each real complaint
        // becomes 2.
        return app_->exit(error) == 0 ? 0 : 2;
    }
}

}  // namespace zv
