/*
 * Turns tagged UTF-8 text into placed letters. `ReadLetters` takes the tags out and gives each
 * letter its size, colour and weight; `LineBreaker` adds up the advances once, so that the width
 * of a run is one subtraction. The `TextBlock` constructor then breaks and measures, smaller each
 * time, until the text fits or may shrink no more, and places the letters. Lines are measured at
 * full size: the room is divided by the shrink on the way in, and the results are multiplied by it
 * on the way out.
 */
#include "engine/ui/text_block.h"

#include <bit>
#include <charconv>

#include "engine/ui/font.h"

namespace zv::ui {
namespace {

constexpr float kShrinkStep = 0.95f;
/// The height of a single line, in ems: its capitals and a little room above and below.
constexpr float kLineBox = 0.9f;
// Absorbs rounding, so that a line exactly as wide as its room is neither broken nor shrunk.
constexpr float kSlack = 0.01f;

// `<size=40>` gives the name `size` and the value `40`. Both are views into the text being read,
// which must outlive the tag.
struct Tag {
    std::string_view name;
    std::string_view value;
    bool closes = false;
};

/// Takes a known tag off the front of the text.
std::optional<Tag> TakeTag(std::string_view& text) {
    const std::size_t end = text.starts_with('<') ? text.find('>') : text.npos;
    if (end == text.npos) return {};
    // `text[1]` exists, because a `>` was found after the `<`.
    Tag tag{.closes = text[1] == '/'};
    const std::string_view inside = text.substr(0, end).substr(tag.closes ? 2 : 1);
    const std::size_t equals = inside.find('=');
    tag.name = inside.substr(0, equals);
    if (equals != inside.npos) tag.value = inside.substr(equals + 1);
    // Returns before the text is touched, so the caller reads an unknown tag as ordinary letters.
    if (tag.name != "color" && tag.name != "size" && tag.name != "b" && tag.name != "i") return {};
    text.remove_prefix(end + 1);
    return tag;
}

// Takes one UTF-8 character off a text that must not be empty. The leading one bits of the first
// byte give the length: `é` is C3 A9, so the length is 2 and the code 03 << 6 | 29 = E9, all in
// hex.
char32_t TakeCode(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // A stray continuation byte counts as one character and a cut-off sequence stops at the end of
    // the text. Each call takes at least one byte, which is what ends the callers' loops.
    const std::size_t length = std::min<std::size_t>(std::clamp(std::countl_one(lead), 1, 4), text.size());
    char32_t code = length == 1 ? lead : lead & (0x7f >> length);
    for (std::size_t i = 1; i < length; ++i) code = code << 6 | (text[i] & 0x3f);
    text.remove_prefix(length);
    return code;
}

// Returns nothing for a value it can't read. The tag still goes on the stack, so its closing tag
// matches, and the letters inside take the text's own colour.
std::optional<Color> ParseColor(std::string_view value) {
    static const std::map<std::string_view, unsigned> kNamed = {
        {"black", 0x000000},  {"white", 0xffffff}, {"red", 0xff4558},    {"green", 0x7be01e},  {"blue", 0x3d8bff},
        {"yellow", 0xffdf3d}, {"cyan", 0x19d3ff},  {"orange", 0xff9a1f}, {"magenta", 0xff2e9a}};
    if (const auto named = kNamed.find(value); named != kNamed.end()) return Rgb(named->second);
    if (value.starts_with('#')) value.remove_prefix(1);
    unsigned hex = 0;
    if (std::from_chars(value.begin(), value.end(), hex, 16).ptr != value.end()) return {};
    // The last two of eight digits are the alpha: `#ff000080` is ff0000 at 128 / 255.
    if (value.size() == 8) return Rgb(hex >> 8, (hex & 255) / 255.0f);
    return value.size() == 6 ? std::optional(Rgb(hex)) : std::nullopt;
}

float ParseSize(std::string_view value, float fallback) {
    // Leaves `fallback` as it was when there is no number to read, so a bare `<size>` keeps the
    // size around it.
    std::from_chars(value.begin(), value.end(), fallback);
    return fallback;
}

// The bottom entry is the text's own value and is never popped, so a stray closing tag changes
// nothing and `back()` has something to return.
template <class T>
void OpenOrClose(std::vector<T>& stack, const Tag& tag, const T& value) {
    if (!tag.closes) {
        stack.push_back(value);
    } else if (stack.size() > 1) {
        stack.pop_back();
    }
}

std::vector<Letter> ReadLetters(const TextSetting& setting) {
    std::vector<Letter> letters;
    std::vector<std::optional<Color>> colors(1);
    std::vector<float> sizes{setting.size};
    // Bold has no value, so a count of the open tags will do.
    int bolds = 0;
    for (std::string_view rest = setting.text; !rest.empty();) {
        if (const std::optional<Tag> tag = setting.richText ? TakeTag(rest) : std::nullopt) {
            if (tag->name == "color") OpenOrClose(colors, *tag, ParseColor(tag->value));
            if (tag->name == "size") OpenOrClose(sizes, *tag, ParseSize(tag->value, sizes.back()));
            if (tag->name == "b") bolds = std::max(bolds + (tag->closes ? -1 : 1), 0);
            continue;
        }
        char32_t code = TakeCode(rest);
        if (setting.capitals && code >= 'a' && code <= 'z') code -= 'a' - 'A';
        if (code == '\t') code = ' ';
        // A carriage return gets no index. `FirstLetters` passes over it in the same way, and the
        // two must agree for `shownLetters` to cut at the same place.
        if (code != '\r') letters.push_back({code, sizes.back(), colors.back(), bolds > 0, {}, letters.size()});
    }
    return letters;
}

// Letters from `begin` up to but not including `end`. The space or new-line character that ended
// the line belongs to no line.
struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;
    /// Of its largest letter.
    float size = 0;
};

/// Breaks letters into lines at their full size.
class LineBreaker {
public:
    // Keeps a reference to the letters, which must outlive the breaker.
    LineBreaker(const std::vector<Letter>& letters, Font& font, float emptyLineSize)
        : letters_(letters), emptyLineSize_(emptyLineSize) {
        for (std::size_t i = 0; i < letters.size(); ++i) {
            const char32_t next = i + 1 < letters.size() ? letters[i + 1].code : 0;
            const float advance = font.Advance(letters[i].code, next) + (letters[i].bold ? 2 * kBoldGrowth : 0);
            starts_.push_back(starts_.back() + advance * letters[i].size);
        }
    }

    float Width(std::size_t begin, std::size_t end) const { return starts_[end] - starts_[begin]; }

    /// At new-line characters, and at the last space before the width runs out. A word is never split.
    std::vector<Line> Break(float width) const {
        std::vector<Line> lines;
        std::size_t begin = 0;
        std::size_t space = 0;
        for (std::size_t i = 0; i < letters_.size(); ++i) {
            if (letters_[i].code == '\n') {
                lines.push_back(LineOf(std::exchange(begin, i + 1), i));
            } else if (letters_[i].code == ' ') {
                space = i;
            } else if (space > begin && Width(begin, i + 1) > width + kSlack) {
                // If `one two three` runs out of width within `three`, this line gets letters 0 to
                // 6 and the next begins at 8. No space lies between there and `i`, so one break
                // per letter is enough.
                lines.push_back(LineOf(std::exchange(begin, space + 1), space));
            }
        }
        // Added even when empty, so there is at least one line for the callers that use `front()`.
        lines.push_back(LineOf(begin, letters_.size()));
        return lines;
    }

private:
    Line LineOf(std::size_t begin, std::size_t end) const {
        Line line{begin, end, Width(begin, end), begin == end ? emptyLineSize_ : 0};
        for (std::size_t i = begin; i < end; ++i) line.size = std::max(line.size, letters_[i].size);
        return line;
    }

    const std::vector<Letter>& letters_;
    float emptyLineSize_;
    // Where each letter starts, and at the end the total width: advances of 10, 12 and 8 give 0,
    // 10, 22, 30, and `Width(1, 3)` is 30 - 10 = 20.
    std::vector<float> starts_{0};
};

// The first line counts as `kLineBox` and each further one as a full line height. Two lines of
// size 10 at a line height of 1.2 come to 10 * (0.9 - 1.2) + 2 * 12 = 21, which is 9 + 12.
Vec2 ExtentOf(const std::vector<Line>& lines, const Font& font) {
    Vec2 extent(0, lines.front().size * (kLineBox - font.lineHeight()));
    for (const Line& line : lines) extent = {std::max(extent.x, line.width), extent.y + line.size * font.lineHeight()};
    return extent;
}

}  // namespace

TextBlock::TextBlock(TextSetting wanted) : setting(std::move(wanted)) {
    Font& font = Font::Of(setting.typeface);
    const std::vector<Letter> source = ReadLetters(setting);
    length = source.size();
    const LineBreaker breaker(source, font, setting.size);
    // Stays above zero because the room is divided by the shrink. Size 32 with a least size of 10
    // gives 0.3125.
    const float least = setting.size > 0 ? std::clamp(setting.minSize / setting.size, 0.05f, 1.0f) : 1;

    std::vector<Line> lines;
    // The `max` makes the last step land exactly on `least`, which the `==` that ends the loop
    // depends on.
    for (;; shrink = std::max(shrink * kShrinkStep, least)) {
        // Broken afresh at each step, since smaller letters fit more to a line: a room of 100 at a
        // shrink of 0.5 holds 200 at full size.
        lines = breaker.Break(setting.wrap ? setting.room.x / shrink : kInfinity);
        extent = ExtentOf(lines, font) * shrink;
        overflows = extent.x > setting.room.x + kSlack || extent.y > setting.room.y + kSlack;
        if (!overflows || shrink == least) break;
    }

    // Centres the capitals in the first line's box. With a line height of 1.2 and capitals of 0.7,
    // the first baseline comes to 0.4 - 1.2 = -0.8 ems, which leaves 0.1 above the capitals and
    // 0.1 below them.
    float baseline = lines.front().size * (font.lineHeight() - (kLineBox + font.capHeight()) / 2);
    for (const Line& line : lines) {
        baseline -= line.size * font.lineHeight();
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Vec2 pen(breaker.Width(line.begin, i) - line.width * setting.lineAlignment, baseline);
            letters.push_back(
                {source[i].code, source[i].size * shrink, source[i].color, source[i].bold, pen * shrink, i});
        }
    }
}

std::string WithoutTags(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        if (TakeTag(text)) continue;
        // Copying single bytes splits no character, as the byte of `<` never occurs inside a
        // longer UTF-8 sequence.
        plain += text.front();
        text.remove_prefix(1);
    }
    return plain;
}

std::string FirstLetters(std::string_view plain, std::size_t count) {
    for (std::string_view rest = plain; !rest.empty();) {
        const std::size_t at = plain.size() - rest.size();
        const bool isLetter = rest.front() != '\r';
        // Cuts just before the first letter beyond the count: `a\r\nb` with a count of 2 gives
        // `a\r\n`.
        if (isLetter && count-- == 0) return std::string(plain.substr(0, at));
        TakeCode(rest);
    }
    return std::string(plain);
}

}  // namespace zv::ui
