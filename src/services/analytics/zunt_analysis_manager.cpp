/*
 * Starts crash collection, lets fetched remote values replace the shipped defaults, and reports
 * adverts to analytics. OnStart adds the device records and starts the services, which open the
 * sendAnalytics gate a frame later. A successful fetch writes matching values into remote_Data and
 * calls the handler of each record it fills, which is how new device settings reach the
 * DeviceSettingsManager on the same object. Advert reports are built in two forms, of which Report
 * sends at most the one that analyticsType asks for.
 */
#include "services/analytics/zunt_analysis_manager.h"

#include <array>

#include "engine/platform/device.h"
#include "engine/platform/outside/advert_network.h"
#include "engine/platform/outside/crash_report.h"
#include "engine/platform/outside/local_records.h"
#include "engine/platform/preferences.h"
#include "foundation/settings/ad_constants.h"
#include "services/adverts/ad_controller.h"
#include "services/adverts/device_settings_manager.h"
#include "services/remote/fetch_log.h"

namespace zv {
namespace {

using AdConstants::Colorize;

// In the order of `AdType` and of `BannerAdTypes`.
constexpr std::array kFullScreenEvents{"ad_static",    "ad_interstitial", "ad_rewarded",     "ad_rewarded_interstitial",
                                       "ad_no_reward", "ad_app_open",     "ad_app_open_max", "ad_limited_interstitial"};
constexpr std::array kBannerEvents{"ad_banner", "ad_adaptive_banner", "ad_native"};

// The record's declared type decides how the fetched value is read and which default it replaces;
// the other defaults keep their values.
void Store(const Json& value, RemoteData& record) {
    switch (record.type) {
        case RemoteData::DataType::NUMBER: record.DefaultValue_Number = RemoteInteger(value); break;
        case RemoteData::DataType::STRING: record.DefaultValue_String = RemoteText(value); break;
        case RemoteData::DataType::BOOLEAN: record.DefaultValue_Boolean = value.As<bool>(); break;
        case RemoteData::DataType::JSON: record.DefaultValue_Json = RemoteText(value); break;
    }
}

// The shipped JSON is the default, so a record that no fetch fills still holds the shipped text.
RemoteData JsonRecord(std::string name, std::string json, Handler<const RemoteData&> onFetched) {
    RemoteData record{
        .name = std::move(name), .type = RemoteData::DataType::JSON, .DefaultValue_Json = std::move(json)};
    record.onFetched.Add(std::move(onFetched));
    return record;
}

/// Sends one of two forms of an event, as the target asks.
void Report(ZuntAnalysisManager::AnalyticsType target, AnalyticsEvent forEngine, AnalyticsEvent forService) {
    using enum ZuntAnalysisManager::AnalyticsType;
    // The target picks one form or none; a target other than these three sends nothing and logs
    // nothing.
    if (target == Engine) Use<Analytics>().Record(std::move(forEngine));
    if (target == Service) Use<Analytics>().Record(std::move(forService));
    if (target == NONE) Log::Info("No analytics sent");
}

}  // namespace

// Logs when there is no instance but still returns the empty reference, so the caller must check
// it.
Ref<ZuntAnalysisManager> ZuntAnalysisManager::Instance() {
    if (!instance)
        Log::Error("ZuntAnalysisManager instance is null. Make sure the instance is initialized before accessing it.");
    return instance;
}

void ZuntAnalysisManager::OnCreate() {
    if (instance) return Destroy(object());
    instance = this;
}

void ZuntAnalysisManager::OnStart() {
    StartTask(StartServices());
    AddDeviceSettingsRecords();
}

Sequence ZuntAnalysisManager::StartServices() {
    Log::Info("Checking Dependencies");
    // The wait lets OnStart finish adding its records before OnRemoteInitialized runs.
    co_await NextFrame();
    CollectCrashReports(DataPath("crash.txt"));
    // Until this is set, AdAnalysis and PaidAdAnalytics drop what they are given; nothing is kept
    // for later.
    sendAnalytics = true;
    Log::Info("The services have started");
    OnRemoteInitialized();
}

void ZuntAnalysisManager::AddDeviceSettingsRecords() {
    const Ref<DeviceSettingsManager> device = object().Get<DeviceSettingsManager>();
    // Without this component there are no shipped settings to serve as defaults, so neither record
    // is added.
    if (!device) return;
    const AdsSettings& shipped = device->adsSettings;
    remote_Data.push_back(
        JsonRecord("Device_Settings", ToJson(shipped.deviceSettings), HANDLER(self(), OnFetchAdsSettings)));
    Log::Info("Defaul Device Json Settings {}", remote_Data.back().DefaultValue_Json);
    remote_Data.push_back(
        JsonRecord("LowEndDevices", ToJson(shipped.lowEndDevices), HANDLER(self(), OnFetchLowEndDevicesSettings)));
    Log::Info("Defaul Low End Json Settings {}", remote_Data.back().DefaultValue_Json);
}

void ZuntAnalysisManager::FetchRemote() {
    Use<RemoteConfig>().Fetch(HANDLER(self(), OnFetchCompleted));
}

void ZuntAnalysisManager::OnFetchCompleted(bool hasSucceeded) {
    LogFetch(hasSucceeded);
    if (hasSucceeded) {
        FillRecords(Use<RemoteConfig>().values());
    } else {
        Log::Info("{}", Colorize("The local values stay active", "red", true));
    }
    // Runs after success and failure alike, and after a success once the records have been filled.
    OnRemoteConfigInitialized();
}

// Handlers run inside the loop over remote_Data, so they must not add or remove records: that
// could invalidate the iteration and the reference in use.
void ZuntAnalysisManager::FillRecords(const RemoteValues& values) {
    try {
        for (const auto& [key, value] : values) {
            for (RemoteData& record : remote_Data) {
                // The key is sought inside the record's name, so part of the name is enough: a key
                // LowEnd would fill LowEndDevices. One key may fill several records, and a later
                // match overwrites an earlier one.
                if (record.name.find(key) == std::string::npos) continue;
                Store(value, record);
                record.onFetched(record);
            }
        }
    } catch (const DataError& error) {
        // One DataError ends the whole pass: records filled before it keep their new values, later
        // ones keep what they had, and the AdController is not told.
        return Log::Warning("{}", Colorize(error.what(), "red", true));
    }
    if (AdController::instance) AdController::instance->OnRemoteCompleteFetching(values);
    Log::Info("{}", Colorize("The custom values were fetched", "green", true));
}

// Relies on the device component, which AddDeviceSettingsRecords found before it added the record
// that leads here.
void ZuntAnalysisManager::OnFetchAdsSettings(const RemoteData& record) {
    // Refused rules leave those in force, which the adverts already follow.
    const Ref<DeviceSettingsManager> device = object().Get<DeviceSettingsManager>();
    if (!device->ReadDeviceSettings(record.DefaultValue_Json)) return;
    Log::Info("{}",
              Colorize("Android Ads Settings Fetched Sucessfully Data: " + record.DefaultValue_Json, "green", true));
    // The adverts have started by now, and every later request follows the switches that this sets.
    device->deviceSettingsJson = record.DefaultValue_Json;
    device->CheckDevice();
}

void ZuntAnalysisManager::OnFetchLowEndDevicesSettings(const RemoteData& record) {
    Log::Info("Low End Devices Ads Settings Fetched Sucessfully Data: {}", record.DefaultValue_Json);
}

void ZuntAnalysisManager::AdAnalysis(AdType type) {
    // The enum's number is the index: 2 gives ad_rewarded. A number past the end of the table
    // throws std::out_of_range.
    AdAnalysis(kFullScreenEvents.at(static_cast<int>(type)));
}

void ZuntAnalysisManager::AdAnalysis(BannerAdTypes type) {
    if (type != BannerAdTypes::IDLE_NATIVE) AdAnalysis(kBannerEvents.at(static_cast<int>(type)));
}

void ZuntAnalysisManager::AdAnalysis(std::string_view advert) {
    if (!instance || !instance->sendAnalytics) return;
    // The engine's form has the application's version as the parameter name and the advert as its
    // value; the service's form has no parameters and uses the advert as the event's name.
    Report(instance->analyticsType,
           {AnalyticsSink::Engine, "Ads_Analysis", {{Use<SystemInfo>().applicationVersion, std::string(advert)}}},
           {AnalyticsSink::Service, std::string(advert)});
}

void ZuntAnalysisManager::PaidAdAnalytics(const AdvertEvent& impression) const {
    if (!sendAnalytics) return;
    const AnalyticsEvent forEngine{AnalyticsSink::Engine,
                                   "paid_ad_impressions",
                                   {{"valueMicros", impression.revenue},
                                    {"currency", Adverts().countryCode()},
                                    {"precision", impression.revenuePrecision},
                                    {"network", impression.network}}};
    const AnalyticsEvent forService{AnalyticsSink::Service,
                                    "paid_ad_impressions_new",
                                    {{"ad_platform", Adverts().vendorName()},
                                     {"ad_source", impression.network},
                                     {"ad_unit_name", impression.unit},
                                     {"ad_format", std::string(ToText(impression.format))},
                                     {"value", impression.revenue},
                                     {"currency", "USD"}}};
    Report(analyticsType, forEngine, forService);
}

void ZuntAnalysisManager::setAdValue(std::string_view name, std::string_view value) {
    // getAdValue must build the same key to find the value: the name Day1 is stored under
    // tROASDay1.
    Preferences::SetText(fmt::format("tROAS{}", name), value);
}

std::string ZuntAnalysisManager::getAdValue(std::string_view name) {
    // A name not yet saved gives the text 0, not an empty string.
    return Preferences::GetText(fmt::format("tROAS{}", name), "0");
}

}  // namespace zv
