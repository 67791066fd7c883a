#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

/// The player's saved values, cached in memory over a database in the data folder. Whatever a frame changes is
/// committed together when that frame ends, so there is no call to save and a kill never leaves half a frame. The file
/// is synced to disk on a scene change, on losing focus and on quitting.
namespace zv::Preferences {

using Value = std::variant<int, float, std::string>;

/// A key that is absent or holds another type gives the fallback.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetText(std::string_view key, std::string_view fallback = {});
std::optional<Value> Get(std::string_view key);
bool Has(std::string_view key);

void Set(std::string_view key, Value value);
inline void SetInt(std::string_view key, int value) {
    Set(key, value);
}
inline void SetFloat(std::string_view key, float value) {
    Set(key, value);
}
inline void SetText(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}
void Delete(std::string_view key);
void DeleteAll();

/// The next thing the player should be told about their save, once: that progress cannot be saved, or that a damaged
/// save was set aside and a new game begun. The reasons are in the log as well.
std::optional<std::string> TakeNotice();

}  // namespace zv::Preferences
