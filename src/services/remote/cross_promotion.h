#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"

namespace zv::CustomCrossPromotion {

struct CrossPromotioInfo {
    std::string gameId;
    std::string gameBundle;
    std::string gameIosID;
};

/// Which other games to promote, in what order, and for how many seconds each.
struct CrossPromotionSquence {
    float delayForPromotionChange = 5;
    std::vector<int> sequence;
    std::vector<CrossPromotioInfo> Games;
};

/// Fetches the cross-promotion settings. No screen promotes other games yet.
class ZuntCrossPromotionManager : public Behaviour<ZuntCrossPromotionManager> {
public:
    /// It waits for `fetchDataFromRemoteOnPluginCallBack` instead of fetching when it is created.
    bool shouldUseAdPluginCallBackTuFetchData = true;
    /// A failed fetch switches this off.
    bool shouldFetchSequenceFromRemote = false;
    std::string crossPromotionSequneceString;
    CrossPromotionSquence fetchcrossPromotionSequnece;

    void setupCrossSequence();
    /// Reads the sequence from the remote values that are already there.
    void fetchDataFromRemoteOnPluginCallBack();
    /// Writes the sequence into the data folder in the form of its remote key, as a starting point.
    void CreateJasonOfLocalSettings() const;

private:
    void OnCreate() override;
    void OnFetchCompleted(bool hasSucceeded);
};

}  // namespace zv::CustomCrossPromotion
