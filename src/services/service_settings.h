#pragma once

#include <array>
#include <string>

namespace zv {

/// The keys, identifiers and addresses of content/tunables/services.json.
struct ServiceSettings {
    std::string gameName;
    std::string advertKey;
    /// An empty identifier switches that kind of advert off.
    std::string bannerUnit;
    std::string rectangleUnit;
    std::string interstitialUnit;
    std::string rewardedUnit;
    /// Tried in this order.
    std::array<std::string, 3> appOpenUnits;
    /// For `OpenAddress`, which opens nothing for an empty one.
    std::string storePageAddress;
    std::string moreGamesAddress;
    std::string privacyPolicyAddress;

    /// Read on first use; throws `DataError`.
    static const ServiceSettings& Get();
};

}  // namespace zv
