#pragma once

#include <string>
#include <string_view>

#include "foundation/settings/saved_count.h"

namespace zv {

struct Tunables;

/// An offer that unlocks after a number of rewarded adverts: the saved count and the number needed.
struct AdvertGoal {
    std::string_view watchedKey;
    std::string_view maxKey;
    int Tunables::*hubMax;
    int maxWithoutHub;

    int Watched() const;
    void SetWatched(int count) const;
    void Increment() const { SetWatched(CountPlus(Watched(), 1)); }
    /// The hub's number whenever there is a hub.
    int Max(bool resetLimit = false) const;
    /// At the number or past it, for a remote value can lower the number below what has been watched. Ask after each
    /// `Increment`.
    bool IsReached() const { return Watched() >= Max(); }
    /// "3/10"; never more watched than needed.
    std::string LabelText() const;
};

extern const AdvertGoal kEverythingGoal;
extern const AdvertGoal kAllLevelsGoal;
extern const AdvertGoal kAllArenasGoal;
extern const AdvertGoal kAllWeaponsGoal;
extern const AdvertGoal kAllCharactersGoal;

}  // namespace zv
