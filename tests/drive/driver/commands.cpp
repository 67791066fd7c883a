/*
 * Turns a line of text into an action on the running game, and its outcome into a JSON object. The
 * line is split into words, the first word picks a row of the command table, and the row's
 * function gets the rest once their number has been checked. Those functions index their words
 * without looking, so they rely on the bounds in the table. They return members whose values are
 * already JSON text, or throw; `RunCommand` turns either into an answer, and no standard exception
 * gets past it.
 */
#include "drive/driver/commands.h"

#include <charconv>

#include "drive/driver/actions.h"
#include "drive/driver/autoplay.h"
#include "drive/driver/observations.h"
#include "engine/core/json.h"
#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "engine/platform/events.h"
#include "engine/ui/button.h"

namespace zv::drive {
namespace {

using Words = std::vector<std::string>;
/// The members of a JSON object, each value already JSON text.
using Members = std::vector<std::pair<std::string_view, std::string>>;

// Names are quoted here but values go in as they stand, so a caller must pass text through
// `QuoteJson` first. Members keep their order: "ok" with true gives {"ok": true}.
std::string Record(const Members& members) {
    Words written;
    for (const auto& [name, value] : members) written.push_back(QuoteJson(name) + ": " + value);
    return fmt::format("{{{}}}", fmt::join(written, ", "));
}

// `write` must return JSON text for one item. No items give [].
template <class Items, class Write>
std::string List(const Items& items, Write write) {
    Words written;
    for (const auto& item : items) written.push_back(write(item));
    return fmt::format("[{}]", fmt::join(written, ", "));
}

/// With the fewest digits that give the same float back, so that a saved 33.3 reads 33.3.
std::string Number(double value) {
    // JSON cannot write infinity or NaN, so they become null.
    return std::isfinite(value) ? fmt::to_string(static_cast<float>(value)) : "null";
}

std::string WritePoint(Vec3 at) {
    return List(std::array{at.x, at.y, at.z}, Number);
}

std::string WriteFighter(const FighterInfo& fighter) {
    return Record({{"position", WritePoint(fighter.position)},
                   {"health", Number(fighter.health)},
                   {"alive", fmt::to_string(fighter.alive)}});
}

std::string WriteCamera(const CameraInfo& camera) {
    return Record({{"position", WritePoint(camera.position)},
                   {"inside", fmt::to_string(camera.inside)},
                   {"aim", camera.aim.empty() ? "null" : QuoteJson(camera.aim)},
                   {"player_share", Number(camera.playerShare)}});
}

/// x, y, width and height.
std::string WriteRect(const Rect& rect) {
    return List(std::array{rect.min.x, rect.min.y, rect.size().x, rect.size().y}, Number);
}

std::string WriteButton(const ui::ControlInfo& control) {
    // Only the first handler is told, even if the control has several.
    const ui::HandlerName handler = control.handlers.empty() ? ui::HandlerName() : control.handlers.front();
    return Record({{"name", QuoteJson(control.name)},
                   {"handler", QuoteJson(handler.name)},
                   {"argument", QuoteJson(handler.argument)},
                   {"rect", WriteRect(control.rect)}});
}

std::string WriteLabel(const ui::TextInfo& shown) {
    return Record({{"text", QuoteJson(shown.text)}, {"rect", WriteRect(shown.rect)}});
}

std::string WriteTimings(const Timings& times) {
    return Record({{"mean", Number(times.mean)}, {"median", Number(times.median)}, {"p99", Number(times.p99)}});
}

template <class T>
T Parse(const std::string& word) {
    T value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The number must fill the whole word: "12x" stops early and is refused, as is "2.5" for an
    // int. `from_chars` reads "inf" and "nan" as floats, so those need the last check.
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(static_cast<double>(value))) {
        throw Failure(fmt::format("\"{}\" is not a fitting number", word));
    }
    return value;
}

// The choices come as a braced list, from which T cannot be deduced, so each call names it. Words
// must match exactly, case included.
template <class T>
T Choose(const std::string& word, const std::map<std::string_view, T>& choices) {
    const auto found = choices.find(word);
    if (found == choices.end()) throw Failure(fmt::format("\"{}\" is not understood here", word));
    return found->second;
}

Members RunWait(Game& game, const Words& words) {
    game.Wait(Parse<float>(words[0]));
    return {};
}

Members RunUntil(Game& game, const Words& words) {
    using enum Condition;
    const auto condition = Choose<Condition>(
        words[0],
        {{"scene", Scene}, {"menu", Menu}, {"popup", Popup}, {"step", Step}, {"button", Button}, {"text", Text}});
    // Waits for up to 60 seconds unless a third word says otherwise.
    return {{"seconds", Number(Until(game, condition, words[1], words.size() > 2 ? Parse<float>(words[2]) : 60))}};
}

Members RunTap(Game& game, const Words& words) {
    Tap(game, words[0], words.size() > 1 ? words[1] : "");
    return {};
}

Members RunTouch(Game& game, const Words& words) {
    using enum Input::TouchPhase;
    // One phase for each command, and one frame with it: a drag is a "down", some "move"s and an
    // "up" with the same id.
    Input::FeedTouch(Parse<int>(words[0]),
                     Choose<Input::TouchPhase>(words[1], {{"down", Began}, {"move", Held}, {"up", Ended}}),
                     {Parse<float>(words[2]), Parse<float>(words[3])});
    game.Step();
    return {};
}

Members RunKey(Game& game, const Words& words) {
    const std::string_view key = KeyNamed(words[0]);
    if (key.empty()) throw Failure("There is no key " + words[0]);
    // A name alone is a whole press. With "down" or "up" only that half is fed, so a key can stay
    // down over several commands.
    if (words.size() == 1) {
        PressKey(game, key);
    } else {
        Input::FeedKey(key, Choose<bool>(words[1], {{"down", true}, {"up", false}}));
        game.Step();
    }
    return {};
}

/// A mouse that moves by that much, as a hand at a desk does: over the screen, or turning the view in mouse look.
Members RunMouse(Game& game, const Words& words) {
    const Vec2 motion(Parse<float>(words[0]), Parse<float>(words[1]));
    // The pointer stops at the edge of the screen but the motion is passed on whole, so mouse look
    // can go on turning: at x 1900 of 1920, a motion of 50 puts the pointer at 1920 and still
    // reports 50.
    Input::FeedMouseMove(glm::clamp(Input::mousePosition() + motion, Vec2(), Vec2(ScreenSize())), motion);
    game.Step();
    return {};
}

Members RunState(Game& game, const Words&) {
    // What is absent, such as the player or the camera, is written as null, so the same names are
    // in every answer.
    return {{"scene", QuoteJson(Scenes::lastReplacingName())},
            {"menus", List(OpenMenus(), QuoteJson)},
            {"popups", List(OpenPopups(), QuoteJson)},
            {"overlays", List(OpenOverlays(), QuoteJson)},
            {"step", ModeStep().empty() ? "null" : QuoteJson(ModeStep())},
            {"timeScale", Number(Time::scale())},
            {"player", Player() ? WriteFighter(*Player()) : "null"},
            {"enemies", List(Enemies(), WriteFighter)},
            {"camera", PlayCamera() ? WriteCamera(*PlayCamera()) : "null"},
            {"objects", Number(ObjectCount())},
            {"errors", fmt::to_string(game.errors().size())}};
}

/// An area that is not seen to press and calls nothing, such as the one over which a loading screen takes the touches
/// and the back key: a player sees no button there.
bool IsShield(const ui::ControlInfo& control) {
    const Ref<ui::Button> button = control.control->object().Get<ui::Button>();
    // Another kind of control on the button's object is no shield, nor is a button that sinks when
    // pressed.
    if (!button || button.get() != control.control.get() || button->sinks) return false;
    // All three events must be without handlers; a button that acts only on release stays in the
    // list.
    return button->onClick.handlers().empty() && button->onPress.handlers().empty() &&
           button->onRelease.handlers().empty();
}

/// What a player sees: nothing that is drawn over or drawn clear, though a clear shield may stop a tap on it.
Members RunUi(Game&, const Words&) {
    std::vector<ui::ControlInfo> buttons = ui::VisibleControls();
    std::erase_if(buttons, [](const ui::ControlInfo& control) { return control.hidden || IsShield(control); });
    std::vector<ui::TextInfo> texts = ui::VisibleTexts();
    std::erase_if(texts, &ui::TextInfo::hidden);
    // "texts" and "labels" are written from the same list, so their entries match by position.
    return {{"buttons", List(buttons, WriteButton)},
            {"texts", List(texts, [](const ui::TextInfo& shown) { return QuoteJson(shown.text); })},
            {"labels", List(texts, WriteLabel)}};
}

Members RunGet(Game&, const Words& words) {
    const std::optional<Preferences::Value> value = Preferences::Get(words[0]);
    if (!value) return {{"value", "null"}};
    if (const auto* text = std::get_if<std::string>(&*value)) return {{"value", QuoteJson(*text)}};
    // A whole number does not go through `Number`, whose cast to float would turn 16777217 into
    // 16777216.
    if (const auto* whole = std::get_if<int>(&*value)) return {{"value", fmt::to_string(*whole)}};
    return {{"value", Number(std::get<float>(*value))}};
}

Members RunAutoplay(Game& game, const Words& words) {
    // Any second word but "immortal" throws, so a misspelt one does not start a mortal run.
    const bool immortal = words.size() > 1 && Choose<bool>(words[1], {{"immortal", true}});
    return {{"menu", QuoteJson(Autoplay(game, Parse<float>(words[0]), immortal))}};
}

Members RunMonkey(Game& game, const Words& words) {
    Monkey(game, Parse<int>(words[0]));
    return {};
}

Members RunShot(Game& game, const Words& words) {
    Shot(game, words[0]);
    return {};
}

Members RunBench(Game& game, const Words& words) {
    const BenchResult result = Bench(game, Parse<int>(words[0]));
    return {{"simulationMs", WriteTimings(result.simulationMs)},
            {"frameMs", WriteTimings(result.frameMs)},
            {"mainThreadMs", WriteTimings(result.mainThreadMs)},
            {"triangles", Number(result.triangles)},
            {"drawCalls", Number(result.drawCalls)},
            {"rssMb", Number(result.rssMb)}};
}

// The two counts leave out the command's own name.
struct Command {
    std::string_view name;
    std::size_t fewestWords;
    std::size_t mostWords;
    std::string_view usage;
    Members (*run)(Game&, const Words&);
};

// A row's bounds must fit what its function reads: `RunTouch` uses words[0] to words[3], so it
// asks for exactly 4. A word that may be left out needs a size check in the function, as in
// `RunTap`.
constexpr Command kCommands[] = {
    {"wait", 1, 1, "SECONDS", RunWait},
    {"until", 2, 3, "scene|menu|popup|step|button|text VALUE [SECONDS]", RunUntil},
    {"tap", 1, 2, "NAME [ARGUMENT | #INDEX]", RunTap},
    {"touch", 4, 4, "ID down|move|up X Y", RunTouch},
    {"key", 1, 2, "NAME [down|up]", RunKey},
    {"mouse", 2, 2, "DX DY", RunMouse},
    {"state", 0, 0, "", RunState},
    {"ui", 0, 0, "", RunUi},
    {"get", 1, 1, "KEY", RunGet},
    {"autoplay", 1, 2, "SECONDS [immortal]", RunAutoplay},
    {"monkey", 1, 1, "COUNT", RunMonkey},
    {"shot", 1, 1, "FILE.png", RunShot},
    {"bench", 1, 1, "FRAMES", RunBench},
};

Members Dispatch(Game& game, Words words) {
    // A blank line does nothing and is answered with a plain ok.
    if (words.empty()) return {};
    const auto command = std::ranges::find(kCommands, words.front(), &Command::name);
    if (command == std::end(kCommands)) throw Failure("There is no command " + words.front());
    // The name goes before the count is checked: "until menu NAME 30" leaves 3 words, the most
    // that `until` takes.
    words.erase(words.begin());
    if (words.size() < command->fewestWords || words.size() > command->mostWords) {
        throw Failure(fmt::format("Usage: {} {}", command->name, command->usage));
    }
    return command->run(game, words);
}

}  // namespace

std::vector<std::string> SplitWords(std::string_view line) {
    Words words;
    bool inWord = false;
    char quote = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (!quote && std::isspace(static_cast<unsigned char>(c))) {
            inWord = false;
            continue;
        }
        // A word begins at its first character, even an opening quote, so a pair of quotes with
        // nothing between them gives an empty word. Quoted and bare parts that touch make one
        // word: a"b c"d gives ab cd.
        if (!std::exchange(inWord, true)) words.emplace_back();

        if (c == quote || (!quote && (c == '"' || c == '\''))) {
            // The other kind of quote inside a quoted part is an ordinary character.
            quote = quote ? 0 : c;
        } else {
            // Outside quotes a backslash takes the next character literally. Inside double quotes
            // it does so only before a double quote, and inside single quotes never. At the end of
            // the line it stands for itself.
            const bool escapes = c == '\\' && i + 1 < line.size() && (!quote || (quote == '"' && line[i + 1] == '"'));
            words.back() += escapes ? line[++i] : c;
        }
    }
    if (quote) throw Failure("A quote is not closed");
    return words;
}

Answer RunCommand(Game& game, std::string_view line) {
    try {
        // Splitting is inside the `try` too, so an unclosed quote is answered like any other
        // error.
        Members members = Dispatch(game, SplitWords(line));
        // Put in front, so that "ok" leads the record whether the command worked or not.
        members.insert(members.begin(), {"ok", "true"});
        return {true, Record(members)};
    } catch (const std::exception& error) {
        return {false, Record({{"ok", "false"}, {"error", QuoteJson(error.what())}})};
    }
}

}  // namespace zv::drive
