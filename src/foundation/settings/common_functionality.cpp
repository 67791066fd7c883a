/*
 * Keeps the small saved and shared values of the menus, from tips and touch sensitivity to
 * messages and rivals. The messages are saved as one text with a separator before each added one,
 * and are addressed by their place in that list; two more saved values hold the place to send next
 * and the one sent last. The rivals and team textures are held in memory only, and
 * `SelectPlayersForTheGame` must run before `GetPlayer`.
 */
#include "foundation/settings/common_functionality.h"

#include <array>

#include "engine/platform/preferences.h"
#include "foundation/data_holder.h"
#include "foundation/settings/saved_setting.h"
#include "foundation/util/helper_methods.h"

namespace zv::VantorUI::CommonFunctionality {
namespace {

constexpr std::string_view kTipKey = "TipToDisplay";
constexpr std::string_view kSensitivityKey = "TouchSensitivity";
/// A factor on how far a swipe turns the view.
constexpr float kShippedTouchSensitivity = 1;
constexpr float kLeastTouchSensitivity = 0.1f;
constexpr float kMostTouchSensitivity = 10;
constexpr std::string_view kMessagesKey = "NotificationMessage";
constexpr std::string_view kNextMessageKey = "NotificationMessageIndex";
constexpr std::string_view kLastMessageKey = "LastNotificationMessageIndex";
constexpr std::string_view kSeparator = "(!@#)";
constexpr int kNoMessage = -1;

constexpr std::array kNames{"JOHN", "KEVIN", "KANE",  "JASON", "BRIAN", "LIAM",  "ELIJAH", "NOAH",
                            "PAUL", "DAVID", "CHRIS", "HARRY", "JACK",  "JACOB", "EHTAN",  "STARK"};
constexpr int kRivalCount = 8;
constexpr int kHighestRivalLevel = 10;

Global<int> multiplayerTeam1Texture;
Global<int> multiplayerTeam2Texture;

// An added text has the separator in front, so the list opens with an empty piece, which is left
// out. "(!@#)A(!@#)B" gives A at 5 and B at 11.
std::vector<std::string> SavedMessages() {
    const std::string list = GetNotificationMessagePref();
    std::vector<std::string> messages;
    for (std::size_t start = 0; start < list.size();) {
        // After the last text `find` returns `npos`. Without the cap, adding the separator's 5
        // would wrap round to 4 and the loop would never end.
        const std::size_t end = std::min(list.find(kSeparator, start), list.size());
        if (end > start) messages.push_back(list.substr(start, end - start));
        start = end + kSeparator.size();
    }
    return messages;
}

std::string PromotionKey(std::string_view promotionState) {
    return fmt::format("CP{}", promotionState);
}

}  // namespace

int GetTipToDisplay() {
    return std::clamp(Preferences::GetInt(kTipKey), 0, kTipCount - 1);
}
void SetTipToDisplayToNext() {
    // Of the five tips, number 4 is followed by (4 + 1) % 5 = 0.
    Preferences::SetInt(kTipKey, (GetTipToDisplay() + 1) % kTipCount);
}

float GetTouchSensitivity() {
    // The limits are given on each read, because `SetTouchSensitivity` stores its value as it
    // comes.
    return SavedSetting(kSensitivityKey, kShippedTouchSensitivity, kLeastTouchSensitivity, kMostTouchSensitivity);
}
void SetTouchSensitivity(float sensitivity) {
    Preferences::SetFloat(kSensitivityKey, sensitivity);
}

void SetNotificationMessage(std::string_view message, bool shouldSendThisNext) {
    const std::vector<std::string> messages = SavedMessages();
    const auto found = std::ranges::find(messages, HelperMethods::ToLower(message), HelperMethods::ToLower);
    if (found == messages.end()) {
        Preferences::SetText(kMessagesKey, fmt::format("{}{}{}", GetNotificationMessagePref(), kSeparator, message));
    }
    // For a text just added, `found` is the end of the old list, which is exactly its place in the
    // new one: after three texts it gets index 3.
    if (shouldSendThisNext) SetNotificationMessageIndex(static_cast<int>(found - messages.begin()));
}

std::string GetNotificationMessagePref() {
    return Preferences::GetText(kMessagesKey);
}
void SetNotificationMessageIndex(int index) {
    Preferences::SetInt(kNextMessageKey, index);
}
void SetLastNotificationMessageIndex(int index) {
    Preferences::SetInt(kLastMessageKey, index);
}

std::string GetNotificationMessage() {
    // A daily reward that is due replaces any mark set earlier.
    if (DataHolder::ShouldDisplayDailyRewardPopup()) SetNotificationMessage(NotificationMessage::DailyReward, true);
    const std::vector<std::string> messages = SavedMessages();
    if (messages.empty()) return {};

    const int count = static_cast<int>(messages.size());
    const int last = Preferences::GetInt(kLastMessageKey, kNoMessage);
    int index = Preferences::GetInt(kNextMessageKey, kNoMessage);
    // The mark is cleared once read, so it serves for one message only.
    SetNotificationMessageIndex(kNoMessage);
    // A marked text that also went last time gives way to a draw, just like a missing mark or one
    // past the end of the list.
    if (index < 0 || index >= count || index == last)
        index = HelperMethods::GetRandomNumber(0, count, std::array{0, last});
    SetLastNotificationMessageIndex(index);
    return messages[index];
}

void SelectPlayersForTheGame() {
    players->clear();
    // Takes eight neighbours out of sixteen different names, so none comes twice. The last start
    // that fits is 8, for the names at 8 to 15.
    const int start = Random().Range(0, static_cast<int>(kNames.size()) - kRivalCount + 1);
    for (int k = 0; k < kRivalCount; ++k)
        players->push_back({kNames[start + k], Random().Range(1, kHighestRivalLevel + 1)});
}

// Number 9 becomes 1 and 16 becomes 8, which are then read at 0 and 7. Numbers such as 0 and 17
// make `at` throw.
const Player& GetPlayer(int number) {
    if (number > kRivalCount) number -= static_cast<int>(players->size());
    return players->at(number - 1);
}

void SetMultiplayerTeamsTexture(int team1Texture, int team2Texture) {
    multiplayerTeam1Texture = team1Texture;
    multiplayerTeam2Texture = team2Texture;
}

std::pair<int, int> GetMultiplayerTeamsTexture() {
    return {*multiplayerTeam1Texture, *multiplayerTeam2Texture};
}

bool HasUserAlreadyClickedCrossPromotion(std::string_view promotionState) {
    return Preferences::GetInt(PromotionKey(promotionState)) == 1;
}

void SetUserHasClickedCrossPromotion(std::string_view promotionState) {
    Preferences::SetInt(PromotionKey(promotionState), 1);
}

void HasRevivedFirstTime() {
    Preferences::SetInt("IsFirstTimeReviving", 0);
}

Sequence RemoveAfterSeconds(int seconds, Ref<Object> target) {
    co_await Seconds(static_cast<float>(seconds));
    // The object may have been destroyed during the wait.
    if (target) target->SetActive(false);
}

}  // namespace zv::VantorUI::CommonFunctionality
