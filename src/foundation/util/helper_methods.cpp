/*
 * Text, number and colour helpers that keep no state of their own. `FormatNumber` picks between
 * grouped digits and a shortened form by size, and `Color` builds its tag on `ToHex`, which takes
 * each channel through `ToByte`.
 */
#include "foundation/util/helper_methods.h"

#include <fmt/format.h>

#include <cctype>

namespace zv::HelperMethods {
namespace {

constexpr int kThousand = 1000;
constexpr int kMillion = 1000 * kThousand;

// Whole-number arithmetic, so that a half always rounds up.
std::string InUnits(long long num, long long unit, int decimals, char letter) {
    const long long steps = decimals == 2 ? 100 : 10;
    // Adding half a unit before the division rounds to the nearest step: 12,345 in thousands gives
    // (1,234,500 + 500) / 1000 = 1235, shown as "12.35k".
    const long long rounded = (num * steps + unit / 2) / unit;
    std::string text = fmt::format("{}.{:0{}}", rounded / steps, rounded % steps, decimals);
    // The point stops the erasing, so zeros of the whole part stay: "20.00" becomes "20." and then
    // "20".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text + letter;
}

std::string Converted(std::string_view text, int (*convert)(int)) {
    std::string result(text);
    // A plain `char` may be negative, which the C conversion functions do not accept, hence the
    // cast to `unsigned char`.
    for (char& letter : result) letter = static_cast<char>(convert(static_cast<unsigned char>(letter)));
    return result;
}

}  // namespace

std::string RemoveSpaces(std::string_view str) {
    std::string result(str);
    std::erase(result, ' ');
    return result;
}

std::string ToLower(std::string_view text) {
    return Converted(text, std::tolower);
}
std::string ToUpper(std::string_view text) {
    return Converted(text, std::toupper);
}

std::string GroupDigits(int num) {
    std::string text = std::to_string(num);
    const int firstDigit = num < 0 ? 1 : 0;
    // Works from the right, so earlier places stay valid. Stopping at the first digit keeps a
    // comma from following the sign: -123456 becomes "-123,456".
    for (int place = static_cast<int>(text.size()) - 3; place > firstDigit; place -= 3) text.insert(place, 1, ',');
    return text;
}

std::string FormatNumber(int num) {
    // Negative numbers of every size end here too.
    if (num < 10 * kThousand) return GroupDigits(num);
    if (num < kMillion) return InUnits(num, kThousand, num < 100 * kThousand ? 2 : 1, 'k');
    return InUnits(num, kMillion, num < 100 * kMillion ? 2 : 1, 'M');
}

int GetRandomNumber(int min, int max, std::span<const int> numbersToSkip) {
    if (numbersToSkip.empty()) return Random().Range(min, max);
    std::vector<int> allowed;
    // Listing what is left needs one pick, however many are skipped: 0 to 4 without 1 and 2 picks
    // from 0 and 3.
    for (int number = min; number < max; ++number) {
        if (!Contains(numbersToSkip, number)) allowed.push_back(number);
    }
    return allowed.empty() ? min : Random().Pick(allowed);
}

int ToByte(float f) {
    // The fraction is cut off, so 0.5 gives 127.
    return static_cast<int>(Clamp01(f) * 255);
}

std::string ToHex(zv::Color color) {
    return fmt::format("#{:02X}{:02X}{:02X}", ToByte(color.r), ToByte(color.g), ToByte(color.b));
}

std::string Color(std::string_view text, zv::Color color) {
    return fmt::format("<color={}>{}</color>", ToHex(color), text);
}

}  // namespace zv::HelperMethods
