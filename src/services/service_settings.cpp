/*
 * Loads the service identifiers and addresses from a JSON file once, and hands out the same
 * read-only record on each call.
 */
#include "services/service_settings.h"

#include "engine/core/json.h"

namespace zv {
namespace {

ServiceSettings ReadSettings(const Json& file) {
    const Json units = file["advertUnits"];
    const Json addresses = file["addresses"];
    const auto tiers = units["appOpen"].As<std::vector<std::string>>();
    // The record has exactly three slots and the code below indexes three entries, so any other
    // number is refused first.
    if (tiers.size() != 3) units["appOpen"].Fail("three identifiers");
    return {.gameName = file["gameName"].As<std::string>(),
            .advertKey = file["advertKey"].As<std::string>(),
            .bannerUnit = units["banner"].As<std::string>(),
            .rectangleUnit = units["rectangle"].As<std::string>(),
            .interstitialUnit = units["interstitial"].As<std::string>(),
            .rewardedUnit = units["rewarded"].As<std::string>(),
            .appOpenUnits = {tiers[0], tiers[1], tiers[2]},
            .storePageAddress = addresses["storePage"].As<std::string>(),
            .moreGamesAddress = addresses["moreGames"].As<std::string>(),
            .privacyPolicyAddress = addresses["privacyPolicy"].As<std::string>()};
}

}  // namespace

const ServiceSettings& ServiceSettings::Get() {
    // Initialised by the first call. If reading throws, the static stays uninitialised and the
    // next call reads the file again.
    static const ServiceSettings kSettings = ReadSettings(Json::Load("tunables/services.json"));
    return kSettings;
}

}  // namespace zv
