#pragma once

#include "drive/driver/game.h"

namespace zv::drive {

/// The save of a returning player, for a journey to start from: `Launch({.saved = Save().AtLevel(1, 3)})`. The starter
/// items are owned and the tutorials played, and no daily reward, rating, announcement or unasked advert is due.
class Save {
public:
    Save();

    /// Every earlier story episode is completed, and that level (from 0) is the latest unlocked.
    Save& AtLevel(int episode, int level);
    /// The player has won enough levels to be shown the offers that cost adverts.
    Save& WithAdvertOffers() { return With("LevelWonCountForAdsButtonDisplay", 10); }
    Save& With(std::string key, Preferences::Value value);

    operator SavedValues() const { return values_; }

private:
    SavedValues values_;
};

}  // namespace zv::drive
