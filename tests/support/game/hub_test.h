#pragma once

#include "foundation/data_holder.h"
#include "support/engine/engine_test.h"

namespace zv {

/// A test with the game's persistent managers and shipped content, in an otherwise empty scene. Adverts play out by
/// themselves, and none opens unasked.
class HubTest : public EngineTest {
protected:
    HubTest() { Launch(); }

    /// Starts afresh. `beforeManagers` runs in the new world, to prepare a save or a device.
    void Launch(WorldSettings settings = {}, const std::function<void()>& beforeManagers = {});
    static DataHolder& hub() { return *DataHolder::instance; }
    /// The recent analytics events, as "event parameter=value".
    static std::vector<std::string> Reported();
};

}  // namespace zv
