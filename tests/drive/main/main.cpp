// zavozoder-drive: plays the game by commands from standard input. See docs/testing.md.
#include <iostream>

#include "content/scenes/scenes.h"
#include "drive/driver/commands.h"
#include "engine/core/json.h"
#include "engine/platform/command_line.h"

namespace zv::drive {
namespace {

// Splits at the first `=`, so the value may hold more of them. `A=5` is saved as an integer,
// `A=2.5` as a float, `A=true` as the integer 1, and `A=Word` or `A=` as text.
SavedValues::value_type ParseSetting(const std::string& setting) {
    const std::size_t equals = setting.find('=');
    if (equals == std::string::npos) throw Failure("expected KEY=JSON");
    const std::string key = setting.substr(0, equals);
    const std::string text = setting.substr(equals + 1);
    // A shell has already eaten the quotes of KEY="Word".
    if (text.empty() || (std::isalpha(static_cast<unsigned char>(text[0])) && text != "true" && text != "false")) {
        return {key, text};
    }
    const Json value = Json::Parse(text, key);
    if (value.isBool()) return {key, static_cast<int>(value.As<bool>())};
    // Asked before `isNumber`, or whole numbers would be saved as floats.
    if (value.isInteger()) return {key, value.As<int>()};
    if (value.isNumber()) return {key, value.As<float>()};
    return {key, value.As<std::string>()};
}

Time::WallTime ParseWallTime(const std::string& text) {
    using namespace std::chrono;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    const int fields = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d", &y, &mo, &d, &h, &mi, &s);
    const year_month_day date = year(y) / mo / d;
    // Both checks are needed: a short text fills fewer than six fields, while 2027-02-30 fills all
    // six but names no day.
    if (fields != 6 || !date.ok()) throw Failure("expected a time such as 2027-01-31T12:00:00");
    return local_days(date) + hours(h) + minutes(mi) + seconds(s);
}

Adverts ParseAdverts(const std::string& text) {
    using enum Adverts;
    const std::map<std::string, Adverts> names{{"reward", Reward},  {"cancel", Cancel},
                                               {"no-fill", NoFill}, {"offline", Offline},
                                               {"manual", Manual},  {"display-failure", DisplayFailure}};
    if (!names.contains(text)) throw Failure("expected reward, cancel, no-fill, display-failure, offline or manual");
    return names.at(text);
}

// Fills `options` through callbacks that run as the line is parsed. A returned value is the status
// to exit with at once; none means to go on and play.
std::optional<int> ParseOptions(int argc, char** argv, Options& options) {
    using Text = const std::string&;
    CommandLine line("Plays Zavozoder on a simulated clock, by commands from standard input");
    line.WorldOptions(options.world, options.scene);
    line.Option("--set", "KEY=JSON", "Save a value before the game starts",
                [&](Text t) { options.saved.push_back(ParseSetting(t)); });
    line.Option("--seed", "N", "The random seed", [&](Text t) { options.world.seed = std::stoull(t); });
    line.Option("--now", "TIME", "The wall clock at launch",
                [&](Text t) { options.world.wallClock = ParseWallTime(t); });
    line.Option("--adverts", "OUTCOME", "How adverts turn out", [&](Text t) { options.adverts = ParseAdverts(t); });
    return line.Parse(argc, argv);
}

// A failed command does not stop the run but makes the final result false, as does any logged
// error.
bool Play(Options options) {
    Game game(std::move(options));
    bool allOk = true;
    for (std::string line; std::getline(std::cin, line);) {
        const std::size_t first = line.find_first_not_of(" \t\r");
        // Blank lines and comments get no answer. `#` opens a comment only as the first mark of a
        // line.
        if (first == std::string::npos || line[first] == '#') continue;
        const Answer answer = RunCommand(game, line);
        // `endl` flushes, so that a program waiting for this answer before its next command gets
        // it.
        std::cout << answer.json << std::endl;
        allOk &= answer.ok;
    }
    // Quits before the errors are read, so that those logged while the game shuts down count too.
    game.Quit();
    return allOk && game.errors().empty();
}

}  // namespace
}  // namespace zv::drive

// Once the options are parsed, exits with 0 when all went well, 1 for a failed command, a logged
// error or an exception in play, and 2 for a scene that cannot be started.
int main(int argc, char** argv) {
    zv::drive::Options options{.echoLog = true};
    if (const std::optional<int> status = zv::drive::ParseOptions(argc, argv, options)) return *status;
    if (!zv::content::CanStartIn(options.scene)) return 2;
    try {
        return zv::drive::Play(std::move(options)) ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return 1;
    }
}
