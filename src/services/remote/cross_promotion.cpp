/*
 * Takes the cross-promotion settings out of the remote values and can write them back out as JSON.
 * The values come either from a fetch that this class starts or from one made elsewhere, after
 * which `fetchDataFromRemoteOnPluginCallBack` has to be called. Both ways end in that method.
 */
#include "services/remote/cross_promotion.h"

#include <cstdio>

#include "engine/core/files.h"
#include "engine/platform/outside/remote_config.h"
#include "foundation/util/helper_methods.h"
#include "services/remote/fetch_log.h"

namespace zv::CustomCrossPromotion {

static void Read(const Json& json, CrossPromotioInfo& game) {
    json["gameId"].ReadIfPresent(game.gameId);
    json["gameBundle"].ReadIfPresent(game.gameBundle);
    json["gameIosID"].ReadIfPresent(game.gameIosID);
}

static void Read(const Json& json, CrossPromotionSquence& promotion) {
    // A key that is absent leaves the field's default, so a record without a delay keeps 5
    // seconds.
    json["delayForPromotionChange"].ReadIfPresent(promotion.delayForPromotionChange);
    json["sequence"].ReadIfPresent(promotion.sequence);
    json["Games"].ReadIfPresent(promotion.Games);
}

void ZuntCrossPromotionManager::OnCreate() {
    KeepAcrossScenes(object());
    if (!shouldUseAdPluginCallBackTuFetchData) setupCrossSequence();
}

void ZuntCrossPromotionManager::setupCrossSequence() {
    if (!shouldFetchSequenceFromRemote) return Log::Info("CROSS:ONLINE FETCHING DISBALE");
    Use<RemoteConfig>().Fetch(HANDLER(self(), OnFetchCompleted));
}

void ZuntCrossPromotionManager::OnFetchCompleted(bool hasSucceeded) {
    LogFetch(hasSucceeded);
    shouldFetchSequenceFromRemote = hasSucceeded;
    if (hasSucceeded) fetchDataFromRemoteOnPluginCallBack();
}

void ZuntCrossPromotionManager::fetchDataFromRemoteOnPluginCallBack() {
    using HelperMethods::ToLower;
    const RemoteValues& values = Use<RemoteConfig>().values();
    // Matches any key that contains the name, whatever its case, and takes the first in the order
    // of the values.
    const auto found = std::ranges::find_if(values, [](const auto& entry) {
        return ToLower(entry.first).find(ToLower("CrossPromotionSquence")) != std::string::npos;
    });
    if (found == values.end()) return;
    crossPromotionSequneceString = RemoteText(found->second);
    if (crossPromotionSequneceString.empty()) return;
    try {
        // The result is assigned only once parsing and conversion have succeeded, so a malformed
        // text leaves the earlier promotion in place, though `crossPromotionSequneceString`
        // already holds the new text.
        fetchcrossPromotionSequnece =
            Json::Parse(crossPromotionSequneceString, found->first).As<CrossPromotionSquence>();
    } catch (const DataError& error) {
        Log::Warning("{}", error.what());
    }
}

void ZuntCrossPromotionManager::CreateJasonOfLocalSettings() const {
    const CrossPromotionSquence& promotion = fetchcrossPromotionSequnece;
    std::vector<std::string> games;
    for (const CrossPromotioInfo& game : promotion.Games) {
        // In a format string `{{` and `}}` stand for single braces. `QuoteJson` supplies the
        // quotes around each text.
        games.push_back(fmt::format(R"({{"gameId":{},"gameBundle":{},"gameIosID":{}}})", QuoteJson(game.gameId),
                                    QuoteJson(game.gameBundle), QuoteJson(game.gameIosID)));
    }
    const std::string json =
        fmt::format(R"({{"delayForPromotionChange":{},"sequence":[{}],"Games":[{}]}})",
                    promotion.delayForPromotionChange, fmt::join(promotion.sequence, ","), fmt::join(games, ","));
    const std::string path = DataPath("CrossPromotionSequence.json");
    // The file is written by appending, so an old one has to go first or the new record would
    // follow it. A missing file does no harm here.
    std::remove(path.c_str());
    if (!AppendToFile(path, json)) Log::Warning("{} cannot be written", path);
}

}  // namespace zv::CustomCrossPromotion
