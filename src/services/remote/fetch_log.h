#pragma once

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace zv {

/// What everyone who fetches remote values writes to the log.
inline void LogFetch(bool hasSucceeded) {
    if (hasSucceeded) {
        Log::Info("Fetch completed successfully!");
        Log::Info("Remote data loaded and ready (last fetch time {:.1f} s).", Time::realNow());
    } else {
        Log::Info("Fetch encountered an error.");
    }
}

}  // namespace zv
