/*
 * Keeps the coin balance and other saved settings, and judges how strong the device is. Coins
 * reach the balance straight through AddCoins, or in two steps: OweCoins saves a debt, and
 * PayOwedCoins later moves it across through AddCoins, so the onChangingCoins listeners hear of
 * both. isDeviceLowEnd reads the device at the moment of the call, and the vibration setting and
 * the quality level both rest on its answer.
 */
#include "foundation/settings/game_constants.h"

#include "engine/platform/device.h"
#include "engine/render/quality.h"
#include "foundation/modes/mode_manager.h"
#include "foundation/screens/popups_manager.h"
#include "foundation/screens/scene_and_menu_manager.h"
#include "foundation/settings/saved_count.h"
#include "foundation/settings/saved_flag.h"

namespace zv::GameConstants {
namespace {

constexpr std::string_view kCoinsKey = "TotalCoins";
constexpr std::string_view kOwedCoinsKey = "OwedCoins";
constexpr std::string_view kPlayCountKey = "UserNoOfTimesGamePlayed";
constexpr std::string_view kLastSceneKey = "LastOpenedScene";
constexpr SavedFlag kSound{"SOUND", true};
constexpr SavedFlag kVibration{"VIBRATION", true};
constexpr SavedFlag kRated{"HasUserRatedApp"};
constexpr SavedFlag kPrivacyAccepted{"IsPrivacyPolicyAccepted"};

constexpr int kLowEndMemoryMb = 1024;
constexpr float kLowEndBattery = 0.2f;

// Empty for the one mode that the report leaves out.
std::string_view StateLabel(ModeKind kind) {
    switch (kind) {
        case ModeKind::Story: return "StoryManager.instance.state";
        case ModeKind::TeamMatch: return "MultiPlayerManager.instance.state";
        case ModeKind::Maze: return "MazeManager.instance.state";
        case ModeKind::RoofTop: return "BossManager.instance.state";
        case ModeKind::Cover: return "CoverManager.instance.state";
        case ModeKind::FlagCapture: return "FlagCaptureManager.instance.state";
        case ModeKind::FlagProtection: break;
    }
    return {};
}

}  // namespace

int GetTotalCoins() {
    return SavedCount(kCoinsKey);
}

void AddCoins(int coins) {
    // The save must come before the event, so that a listener that reads GetTotalCoins sees the
    // new balance.
    AddToSavedCount(kCoinsKey, coins);
    (*onChangingCoins)();
}

void OweCoins(int coins) {
    // Adds to an earlier debt: 50 owed and 30 more make 80. The test also drops the negative
    // difference that arises when a revived level's new result pays less than its earlier one.
    if (coins > 0) Preferences::SetInt(kOwedCoinsKey, SavedCount(kOwedCoinsKey) + coins);
}

void PayOwedCoins() {
    const int owed = SavedCount(kOwedCoinsKey);
    if (owed == 0) return;
    // Cleared before the coins are added, because AddCoins runs the listeners: one that called
    // back here would find no debt and could not pay it twice.
    Preferences::Delete(kOwedCoinsKey);
    AddCoins(owed);
}

bool isSoundOn() {
    return kSound.Get();
}
void setSound(bool on) {
    kSound.Set(on);
}
bool isVibrationOn() {
    // The saved choice is left as it is, so vibration comes back once the battery is charged.
    return kVibration.Get() && !isDeviceLowEnd();
}
void setVibration(bool on) {
    kVibration.Set(on);
}

bool HasUserRatedApp() {
    return kRated.Get();
}
void SetHasUserRatedApp(bool rated) {
    kRated.Set(rated);
}
bool IsPrivacyPolicyAccepted() {
    return kPrivacyAccepted.Get();
}
void SetIsPrivacyPolicyAccepted(bool accepted) {
    kPrivacyAccepted.Set(accepted);
}

int GetUserNoOfTimesGamePlayed() {
    return Preferences::GetInt(kPlayCountKey, -1);
}

void IncreaseUserNoOfTimesGamePlayed() {
    AddToSavedCount(kPlayCountKey, 1);
}

int GetLastOpenedScene() {
    return Preferences::GetInt(kLastSceneKey);
}

void SetLastOpenedScene(int buildIndexNo) {
    if (buildIndexNo != GetLastOpenedScene()) Preferences::SetInt(kLastSceneKey, buildIndexNo);
}

bool isDeviceLowEnd() {
    const SystemInfo& device = Use<SystemInfo>();
    // One failed test is enough: 4096 MB of both memories with the battery at 0.15 is still
    // low-end. Exactly 1024 MB or 0.2 passes.
    return device.systemMemoryMb < kLowEndMemoryMb || device.batteryLevel < kLowEndBattery ||
           device.graphicsMemoryMb < kLowEndMemoryMb ||
           device.operatingSystem.find("Android OS 8.1") != std::string::npos;
}

void applyDeviceSettings() {
    SetQualityLevel(isDeviceLowEnd() ? kLowEndQuality : kStandardQuality);
}

std::string GiveInfo() {
    std::string info;
    if (const auto menus = VantorUI::SceneAndMenuManager::instance) {
        info += fmt::format("\nSceneAndMenuManager.Instance.currentMenu {}", ToText(menus->currentMenu));
    }
    if (const auto popups = VantorUI::PopupsManager::instance) {
        info += fmt::format("\nPopupsManager.Instance.ActivePopup {}", ToText(popups->activePopup));
    }
    // The null test must stay first, since StateLabel needs the mode's kind.
    if (const Ref<ModeManager> mode = RunningMode(); mode && !StateLabel(mode->kind()).empty()) {
        info += fmt::format("\n{} {}", StateLabel(mode->kind()), mode->stateName());
    }
    return info;
}

}  // namespace zv::GameConstants
