#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/enum_names.h"

// The rules that decide which adverts a device gets, as in content/tunables/device_adverts.json.

namespace zv {

class Json;

NAMED_ENUM(DeviceType, Android, Ios)
NAMED_ENUM(AndroidOS, Any, Android_5_0, Android_5_1, Android_6_0, Android_7_0, Android_7_1, Android_8_0, Android_8_1,
           Android_9_0, Android_10, Android_11, Android_12)
NAMED_ENUM(IOSOS, Any, IOS_11, IOS_12, IOS_13, IOS_14, IOS_15, IOS_16)

/// What a device becomes when it falls under a threshold.
struct DeviceLowMemorySettings {
    bool lowEndDevice = false;
    bool limitAds = false;
};

/// Memory is in megabytes and the battery in percent. A device at a threshold counts as under it.
struct DeviceHardwareSettings {
    int threshold_SystemMemory = 2048;
    DeviceLowMemorySettings onLowMemorySettings;
    int threshold_GraphicsMemory = 512;
    DeviceLowMemorySettings onlowGraphicsMemorySettings;
    int threshold_BatteryLevel = 20;
    DeviceLowMemorySettings onLowBatterySettings;
};

template <class System>
struct DeviceRule {
    System os{};
    DeviceHardwareSettings deviceHardware;
};
using AndroidDevice = DeviceRule<AndroidOS>;
using IOSDevice = DeviceRule<IOSOS>;

/// The fewest and the most seconds that served rules may put between two full-screen adverts: with fewer, one would
/// come at almost every loading screen, and past an hour hardly one in a sitting.
constexpr int kLeastAdDelay = 10;
constexpr int kMostAdDelay = 3600;

/// An advert profile.
struct AdsControl {
    /// The seconds between two interstitials; a profile that leaves it out keeps to the fewest.
    int AdDelay = kLeastAdDelay;
    int firstAppOpenAdSession = 0;
    bool showAppOpenAfterEveryAd = false;
    bool banner = false;
    bool adaptiveBanner = false;
    bool native = false;
    bool staticAd = false;
    bool interstitialAd = false;
    bool RewardedAd = false;
    bool RewardedInterstitialAd = false;
    bool MediationAppOpenAd = false;
    bool SecondNetworkAppOpenAd = false;
};

struct DeviceSettings {
    DeviceType platform = DeviceType::Android;
    std::vector<AndroidDevice> androidSettings;
    std::vector<IOSDevice> iosSettings;
    /// For a device that no rule has marked.
    AdsControl allDevicesSettings;
    AdsControl lowEndDeviceSettings;
    AdsControl limitadsettings;
    AdsControl lowMemorySettings;
};

/// Parts of the names of devices that count as low-end.
struct LowEndDevices {
    std::vector<std::string> Devices{"Vivo 2007", "OPPO CPH1853"};
};

struct AdsSettings {
    DeviceSettings deviceSettings;
    LowEndDevices lowEndDevices;
};

// Absent members keep their defaults.
void Read(const Json& json, DeviceSettings& settings);
void Read(const Json& json, LowEndDevices& devices);
void Read(const Json& json, AdsSettings& settings);
std::string ToJson(const DeviceSettings& settings);
std::string ToJson(const LowEndDevices& devices);

/// As the system names itself; empty for `Any`.
std::string GetAndroidOSName(const AndroidDevice& rule);
std::string GetIOSOSName(const IOSDevice& rule);

}  // namespace zv
