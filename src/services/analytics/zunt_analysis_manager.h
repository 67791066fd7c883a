#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/platform/outside/remote_config.h"
#include "services/adverts/ad_kinds.h"

namespace zv {

struct AdvertEvent;

/// A remote value that the service layer wants. The field of its type holds the default, then the fetched value.
struct RemoteData {
    enum class DataType { NUMBER, STRING, BOOLEAN, JSON };

    /// It is filled from every key that this contains.
    std::string name;
    DataType type = DataType::NUMBER;
    int DefaultValue_Number = 0;
    std::string DefaultValue_String;
    bool DefaultValue_Boolean = false;
    std::string DefaultValue_Json;
    Event<const RemoteData&> onFetched;
};

/// Starts crash reporting, fetches the service layer's remote values, and reports adverts and their revenue. It shares
/// its object with the `AdController`.
class ZuntAnalysisManager : public Behaviour<ZuntAnalysisManager> {
public:
    enum class AnalyticsType { Engine, Service, Unserved, NONE };

    static inline Ref<ZuntAnalysisManager> instance;

    AnalyticsType analyticsType = AnalyticsType::Engine;
    bool sendAnalytics = true;
    /// The records of the device's advert settings join these at the start.
    std::vector<RemoteData> remote_Data;
    Event<> OnRemoteInitialized;
    /// After a fetch, whether it succeeded or not.
    Event<> OnRemoteConfigInitialized;

    /// `instance`, with an error logged when there is none.
    static Ref<ZuntAnalysisManager> Instance();

    void FetchRemote();

    // An advert was shown or loaded. Without a manager these do nothing.
    static void AdAnalysis(AdType type);
    static void AdAnalysis(BannerAdTypes type);
    static void AdAnalysis(std::string_view advert);
    void PaidAdAnalytics(const AdvertEvent& impression) const;

    static void setAdValue(std::string_view name, std::string_view value);
    static std::string getAdValue(std::string_view name);

private:
    void OnCreate() override;
    void OnStart() override;
    Sequence StartServices();
    void AddDeviceSettingsRecords();
    void OnFetchCompleted(bool hasSucceeded);
    void FillRecords(const RemoteValues& values);
    void OnFetchAdsSettings(const RemoteData& record);
    void OnFetchLowEndDevicesSettings(const RemoteData& record);
};

}  // namespace zv
