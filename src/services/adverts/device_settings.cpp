/*
 * Turns the advert rules into JSON text and back. Each record has one `ForEachMember` that names
 * its members, and the recursive templates `ReadValue` and `WriteValue` both walk it, so a member
 * added there is read and written alike. Reading also passes each record to `CheckRanges`, where
 * the overload for its type refuses values out of bounds. The two functions at the end build the
 * system names that rules are matched by.
 */
#include "services/adverts/device_settings.h"

#include <fmt/format.h>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "foundation/util/checked_values.h"
#include "foundation/util/helper_methods.h"

namespace zv {
namespace {

// Each record lists its members once, for both reading and writing.
template <class Visit>
void ForEachMember(DeviceLowMemorySettings& outcome, Visit visit) {
    visit("lowEndDevice", outcome.lowEndDevice);
    visit("limitAds", outcome.limitAds);
}

template <class Visit>
void ForEachMember(DeviceHardwareSettings& hardware, Visit visit) {
    visit("threshold_SystemMemory", hardware.threshold_SystemMemory);
    visit("onLowMemorySettings", hardware.onLowMemorySettings);
    visit("threshold_GraphicsMemory", hardware.threshold_GraphicsMemory);
    visit("onlowGraphicsMemorySettings", hardware.onlowGraphicsMemorySettings);
    visit("onLowBatterySettings", hardware.onLowBatterySettings);
}

template <class System, class Visit>
void ForEachMember(DeviceRule<System>& rule, Visit visit) {
    visit("os", rule.os);
    visit("deviceHardware", rule.deviceHardware);
    // In the text the battery threshold stands beside `deviceHardware`, although the struct keeps
    // it inside. The list for `DeviceHardwareSettings` therefore leaves it out, and one written in
    // there is ignored.
    visit("threshold_BatteryLevel", rule.deviceHardware.threshold_BatteryLevel);
}

template <class Visit>
void ForEachMember(AdsControl& profile, Visit visit) {
    visit("AdDelay", profile.AdDelay);
    visit("firstAppOpenAdSession", profile.firstAppOpenAdSession);
    visit("showAppOpenAfterEveryAd", profile.showAppOpenAfterEveryAd);
    visit("banner", profile.banner);
    visit("adaptiveBanner", profile.adaptiveBanner);
    visit("native", profile.native);
    visit("staticAd", profile.staticAd);
    visit("interstitialAd", profile.interstitialAd);
    visit("RewardedAd", profile.RewardedAd);
    visit("RewardedInterstitialAd", profile.RewardedInterstitialAd);
    visit("MediationAppOpenAd", profile.MediationAppOpenAd);
    visit("SecondNetworkAppOpenAd", profile.SecondNetworkAppOpenAd);
}

template <class Visit>
void ForEachMember(DeviceSettings& settings, Visit visit) {
    visit("platform", settings.platform);
    visit("androidSettings", settings.androidSettings);
    visit("iosSettings", settings.iosSettings);
    visit("allDevicesSettings", settings.allDevicesSettings);
    visit("lowEndDeviceSettings", settings.lowEndDeviceSettings);
    visit("limitadsettings", settings.limitadsettings);
    visit("lowMemorySettings", settings.lowMemorySettings);
}

template <class Visit>
void ForEachMember(LowEndDevices& list, Visit visit) {
    visit("Devices", list.Devices);
}

// What served rules must keep to; rules outside it cannot be read, and the shipped ones stay.
template <class T>
void CheckRanges(const Json&, const T&) {}

void CheckRanges(const Json& json, const AdsControl&) {
    // Checked only when present, since an absent delay keeps its default. A delay of 5 is refused,
    // because `kLeastAdDelay` is 10.
    if (json["AdDelay"].exists()) ReadWithin(json["AdDelay"], kLeastAdDelay, kMostAdDelay);
}

void CheckRanges(const Json& json, const DeviceHardwareSettings&) {
    for (const char* key : {"threshold_SystemMemory", "threshold_GraphicsMemory"}) {
        if (json[key].exists()) ReadAtLeast(json[key], 0);
    }
}

template <class System>
void CheckRanges(const Json& json, const DeviceRule<System>&) {
    if (json["threshold_BatteryLevel"].exists()) ReadWithin(json["threshold_BatteryLevel"], 0, 100);
}

template <class T>
concept List = requires(T list) {
    list.emplace_back();
};

/// By name, or by its number written as a text.
template <NamedEnum E>
E ReadEnumerator(const Json& json) {
    // The number is compared as text, so an enumerator numbered 3 is found by "3". A text that
    // equals no number is then taken for a name.
    for (const E value : AllValues<E>()) {
        if (json.As<std::string>() == std::to_string(static_cast<int>(value))) return value;
    }
    return json.As<E>();
}

template <class T>
void ReadValue(const Json& json, T& value) {
    // Leaves `value` untouched when the member is absent, which is how defaults survive at any
    // depth.
    if (!json.exists()) return;
    if constexpr (NamedEnum<T>) {
        value = ReadEnumerator<T>(json);
    } else if constexpr (std::integral<T> || std::same_as<T, std::string>) {
        value = json.As<T>();
    } else if constexpr (List<T>) {
        // A list that is present replaces the default one whole: `Devices` with one entry ends up
        // with one, not three, and an empty list leaves none.
        value.clear();
        for (const Json& item : json.items()) ReadValue(item, value.emplace_back());
    } else {
        ForEachMember(value, [&](std::string_view name, auto& member) { ReadValue(json[name], member); });
        // By now the members are already filled in, so a record that fails here is left half
        // changed. Callers that must keep their old rules have to read into a separate value
        // first.
        CheckRanges(json, value);
    }
}

// Takes a copy because `ForEachMember` wants a record it may change. That lets constant settings
// be written through the same member lists that `ReadValue` fills.
template <class T>
std::string WriteValue(T value) {
    if constexpr (NamedEnum<T>) {
        return QuoteJson(ToText(value));
    } else if constexpr (std::same_as<T, std::string>) {
        return QuoteJson(value);
    } else if constexpr (std::integral<T>) {
        // `bool` is integral too, and fmt prints it as `true` or `false`, just as JSON spells it.
        return fmt::format("{}", value);
    } else if constexpr (List<T>) {
        std::vector<std::string> items;
        for (const auto& item : value) items.push_back(WriteValue(item));
        return fmt::format("[{}]", fmt::join(items, ","));
    } else {
        std::vector<std::string> members;
        ForEachMember(value, [&](std::string_view name, auto& member) {
            members.push_back(QuoteJson(name) + ":" + WriteValue(member));
        });
        // Doubled braces print as single ones: a list holding just "Vivo 2007" comes out as
        // {"Devices":["Vivo 2007"]}.
        return fmt::format("{{{}}}", fmt::join(members, ","));
    }
}

/// "Android_8_1" gives "8.1".
std::string VersionIn(std::string_view enumerator) {
    // Cuts at the first underscore, so `Android_10` gives "10". A name without one comes back
    // whole, since `npos + 1` wraps to 0.
    std::string version(enumerator.substr(enumerator.find('_') + 1));
    std::ranges::replace(version, '_', '.');
    return version;
}

}  // namespace

void Read(const Json& json, DeviceSettings& settings) {
    ReadValue(json, settings);
}
void Read(const Json& json, LowEndDevices& devices) {
    ReadValue(json, devices);
}

void Read(const Json& json, AdsSettings& settings) {
    // `ReadValue` would pass over a missing record in silence, and the defaults would then count
    // as rules that had been read. `lowEndDevices` has no such check and may be left out.
    if (!json["deviceSettings"].isRecord()) json["deviceSettings"].Fail("a record");
    ReadValue(json["deviceSettings"], settings.deviceSettings);
    ReadValue(json["lowEndDevices"], settings.lowEndDevices);
}

std::string ToJson(const DeviceSettings& settings) {
    return WriteValue(settings);
}
std::string ToJson(const LowEndDevices& devices) {
    return WriteValue(devices);
}

std::string GetAndroidOSName(const AndroidDevice& rule) {
    return rule.os == AndroidOS::Any ? "" : "Android OS " + VersionIn(ToText(rule.os));
}

std::string GetIOSOSName(const IOSDevice& rule) {
    if (rule.os == IOSOS::Any) return "";
    const std::string& system = Use<SystemInfo>().operatingSystem;
    // Tablets name their system differently, so the prefix follows the running device: on "iPadOS
    // 15.1" the rule `IOS_15` gives "iPadOS 15".
    const bool isTablet = HelperMethods::ToLower(system).find("ipados") != std::string::npos;
    const std::string name = (isTablet ? "iPadOS " : "IOS ") + VersionIn(ToText(rule.os));
    Log::Info("Device Checking : {} with {}", system, name);
    return name;
}

}  // namespace zv
