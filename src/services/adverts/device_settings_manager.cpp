/*
 * Picks the advert profile for this device and copies it into the switches of `AdConstants`.
 * `ApplyDeviceSettings` first takes in any replacement rules, then `CheckDevice` runs the matching
 * ones through `TestHardware`, which passes the outcome of each threshold met to `SetAdsControl`.
 * Marks are only ever added here, and each profile applied overwrites the switches of the one
 * before, so the order of calls decides which is in force. `ApplyDeviceModelSettings` can mark the
 * device as well, by its name.
 */
#include "services/adverts/device_settings_manager.h"

#include "engine/core/json.h"
#include "engine/platform/device.h"
#include "foundation/settings/ad_constants.h"
#include "foundation/util/helper_methods.h"

namespace zv {
namespace {

void LogStep(std::string_view step) {
    Log::Info("========== {} =============", step);
}

bool Holds(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// Holds the switches that every profile sets. `ApplyProfile` adds two more, which
// `ApplyAllAdsSettings` leaves as they are.
void ApplyCommonSwitches(const AdsControl& profile) {
    AdConstants::showBannerAd = profile.banner;
    AdConstants::showNativeBannerAd = profile.native;
    AdConstants::showStaticAd = profile.staticAd;
    AdConstants::showInterstitialAd = profile.interstitialAd;
    AdConstants::showRewardedAd = profile.RewardedAd;
    AdConstants::showRewardedInterstitialAd = profile.RewardedInterstitialAd;
    AdConstants::showMediationAppOpen = profile.MediationAppOpenAd;
    AdConstants::adDelay = profile.AdDelay;
}

void ApplyProfile(std::string_view announcement, const AdsControl& profile) {
    LogStep(announcement);
    ApplyCommonSwitches(profile);
    AdConstants::showAdaptiveBannerAd = profile.adaptiveBanner;
    AdConstants::showSecondNetworkAppOpen = profile.SecondNetworkAppOpenAd;
}

template <class Record>
bool TryRead(const std::string& text, const char* sourceName, Record& record) {
    try {
        // The new record is complete before it is assigned, so an error thrown on the way leaves
        // `record` as it was. Members absent from the text get the defaults of the type, not the
        // values that `record` held.
        record = Json::Parse(text, sourceName).As<Record>();
        return true;
    } catch (const DataError& error) {
        Log::Warning("{}", error.what());
        return false;
    }
}

}  // namespace

// Rules that cannot be read, which may have been served, leave those that the game shipped with.
void DeviceSettingsManager::ApplyDeviceSettings() {
    if (!deviceSettingsJson.empty()) ReadDeviceSettings(deviceSettingsJson);
    CheckDevice();
}

bool DeviceSettingsManager::ReadDeviceSettings(const std::string& json) {
    return TryRead(json, "Device_Settings", adsSettings.deviceSettings);
}

void DeviceSettingsManager::CheckDevice() {
    DeviceSettings& settings = adsSettings.deviceSettings;
    // Replaces whatever platform the rules gave. `ApplyDeviceModelSettings` reads it later and so
    // compares the device model.
    settings.platform = DeviceType::Android;

    bool hasApplied = false;
    for (const AndroidDevice& rule : settings.androidSettings) {
        const std::string name = GetAndroidOSName(rule);
        // `Any` has an empty name, which would be found in every system name, so those rules are
        // left to the second loop.
        if (name.empty() || !Holds(Use<SystemInfo>().operatingSystem, name)) continue;
        LogStep(name + " Detected");
        // True only if a threshold was met, not merely because the version matched. `|=` does not
        // short-circuit, so later matching rules are still tested.
        hasApplied |= TestHardware(name, rule.deviceHardware);
    }
    for (const AndroidDevice& rule : settings.androidSettings) {
        // A fallback for devices on which no version rule fired. `hasApplied` does not change
        // here, so each `Any` rule gets its turn.
        if (!hasApplied && rule.os == AndroidOS::Any) TestHardware("Any", rule.deviceHardware);
    }
    // Comes after all the tests, as it would otherwise overwrite the profile that a mark has just
    // applied.
    if (!AdConstants::IsDeviceRestricted()) ApplyAllAdsSettings();
    ShowReadOnlyProperties();
}

bool DeviceSettingsManager::TestHardware(std::string_view ruleName, const DeviceHardwareSettings& hardware) {
    const SystemInfo& device = Use<SystemInfo>();
    bool hasFired = false;
    const auto test = [&](bool isLow, std::string_view what, DeviceLowMemorySettings outcome) {
        if (!isLow) return;
        LogStep(fmt::format("{} Has low {} than threshold", ruleName, what));
        SetAdsControl(outcome);
        // Counts as fired even when the outcome sets neither mark, and so still keeps the `Any`
        // rules out.
        hasFired = true;
    };
    test(device.systemMemoryMb <= hardware.threshold_SystemMemory, "Ram", hardware.onLowMemorySettings);
    test(device.graphicsMemoryMb <= hardware.threshold_GraphicsMemory, "Graphics",
         hardware.onlowGraphicsMemorySettings);
    // The level is a fraction while the threshold is in percent: 20 becomes 0.2. Without the cast,
    // whole-number division would turn it into 0.
    test(device.batteryLevel <= static_cast<float>(hardware.threshold_BatteryLevel) / 100, "Battery",
         hardware.onLowBatterySettings);
    return hasFired;
}

void DeviceSettingsManager::SetAdsControl(DeviceLowMemorySettings settings) {
    *AdConstants::isLowEndDevice |= settings.lowEndDevice;
    *AdConstants::limitAds |= settings.limitAds;
    const DeviceSettings& profiles = adsSettings.deviceSettings;
    // The order gives limited adverts the last word. A device with both marks gets the low-end
    // profile first, and then `limitadsettings` overwrites every switch of it. The marks add up
    // over calls, so this holds even when they come from different thresholds.
    if (*AdConstants::isLowEndDevice) ApplyProfile("Applying Low End Settings", profiles.lowEndDeviceSettings);
    if (*AdConstants::limitAds) ApplyProfile("Applying limit Ads Settings", profiles.limitadsettings);
}

void DeviceSettingsManager::ApplyAllAdsSettings() {
    Log::Info("applying all settings");
    ApplyCommonSwitches(adsSettings.deviceSettings.allDevicesSettings);
    Log::Info("applied all settings");
}

void DeviceSettingsManager::ApplyLowMemorySettings() {
    // Serves the report alone. The profile itself lasts until another one is applied.
    isLowMemoryProfile_ = true;
    ApplyProfile("Applying Low Memory Ads Settings", adsSettings.deviceSettings.lowMemorySettings);
}

void DeviceSettingsManager::ApplyDeviceModelSettings(const std::string& json) {
    using HelperMethods::ToLower;
    if (!TryRead(json, "LowEndDevices", adsSettings.lowEndDevices)) return;
    const SystemInfo& device = Use<SystemInfo>();
    const std::string& name =
        adsSettings.deviceSettings.platform == DeviceType::Android ? device.deviceModel : device.operatingSystem;
    LogStep("Current Device: " + name);
    // Ignores case and accepts a part of the name: the entry "Vivo 2007" fits a device called
    // "vivo vivo 2007". An empty entry would fit any device.
    const auto isThisDevice = [&](const std::string& entry) { return Holds(ToLower(name), ToLower(entry)); };
    if (std::ranges::none_of(adsSettings.lowEndDevices.Devices, isThisDevice)) return;
    LogStep(device.deviceModel + " Falls in low End Devices");
    SetAdsControl({.lowEndDevice = true});
}

void DeviceSettingsManager::ShowReadOnlyProperties() const {
    using namespace AdConstants;
    const std::pair<const char*, bool> rows[] = {
        {"Is Low End", *isLowEndDevice},
        {"Is Limit Ads", *limitAds},
        {"Is Low Memory Ads", isLowMemoryProfile_},
        {"Show Banner Ads", *showBannerAd},
        {"show Native Banner Ad", *showNativeBannerAd},
        {"Show Static Ad", *showStaticAd},
        {"Show Interstitial Ad", *showInterstitialAd},
        {"Show Rewarded Ad", *showRewardedAd},
        {"Show Rewarded Interstitial Ad", *showRewardedInterstitialAd},
        {"Show App Open Ad", *showMediationAppOpen},
    };
    std::string report = "<================ Current Ads Settings ================>\n";
    for (const auto& [label, value] : rows) report += fmt::format("{}: {}\n", label, value);
    Log::Info("{}<================ End ================>", report);
}

}  // namespace zv
