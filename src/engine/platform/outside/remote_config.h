#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/world.h"
#include "engine/platform/outside/download.h"

namespace zv {

using RemoteValues = std::map<std::string, Json, std::less<>>;

/// A text as it stands, anything else as JSON: a record may be served either way.
std::string RemoteText(const Json& value);
/// Cuts off a fraction; throws `DataError` for what is not a number or too large.
int RemoteInteger(const Json& value);

/// Values that can be changed without a new release: one JSON object, fetched from the world's `remoteConfigUrl` and
/// laid over the shipped defaults. An answer that cannot be used changes nothing at all, and counts as a failed fetch
/// for everyone who asked. `Use<RemoteConfig>()`.
class RemoteConfig : public System {
public:
    /// Called in a later frame, after the values have been put in place, with whether the fetch succeeded.
    using Completion = Handler<bool>;
    /// Throws `DataError` for values that have the right types but cannot be used.
    using Check = std::function<void(const RemoteValues& values)>;

    DownloadLimits limits;
    /// Holds the frame until the server has answered, since a simulated clock would outrun it.
    bool waitsForServer = World::current().settings().wallClock.has_value();

    /// An answer must give each of these keys, if at all, a value of the same type.
    void SetDefaults(const Json& record);
    /// An answer is also refused when the defaults laid over with it fail this check.
    void SetCheck(Check check) { check_ = std::move(check); }
    /// Without an address it succeeds with the defaults.
    void Fetch(Completion onDone);
    const RemoteValues& values() const { return values_; }

private:
    void Run(Stage stage) override;
    bool Activate(const DownloadResult& answer);
    /// `refused` counts the served values already turned away for their type.
    void CheckServed(const RemoteValues& values, const RemoteValues& served, int refused) const;

    RemoteValues defaults_;
    RemoteValues values_;
    Check check_;
    std::unique_ptr<Download> download_;
    std::vector<Completion> waiting_;
};

}  // namespace zv
