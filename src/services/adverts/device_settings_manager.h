#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "services/adverts/device_settings.h"

namespace zv {

/// Tests the device against the advert rules and copies the profile that fits into `AdConstants`. It shares its object
/// with the `AdController`, which runs it before any advert is set up.
class DeviceSettingsManager : public Behaviour<DeviceSettingsManager> {
public:
    AdsSettings adsSettings;
    /// When set, it replaces `adsSettings.deviceSettings` on the next `ApplyDeviceSettings`, unless it cannot be read.
    std::string deviceSettingsJson;

    void ApplyDeviceSettings();
    /// Puts the rules in that JSON text in place of those in force, or, when they cannot be read, warns and keeps them.
    bool ReadDeviceSettings(const std::string& json);
    void CheckDevice();
    /// A device stays marked for the rest of the run.
    void SetAdsControl(DeviceLowMemorySettings settings);
    void ApplyAllAdsSettings();
    void ApplyLowMemorySettings();
    /// Marks the device as low-end if the list in that JSON text names it.
    void ApplyDeviceModelSettings(const std::string& json);
    /// Logs the switches in force.
    void ShowReadOnlyProperties() const;

private:
    bool TestHardware(std::string_view ruleName, const DeviceHardwareSettings& hardware);

    bool isLowMemoryProfile_ = false;
};

}  // namespace zv
