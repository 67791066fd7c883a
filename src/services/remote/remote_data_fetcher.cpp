/*
 * Keeps a list of typed variables, made from a shipped record, and overlays remote values on it.
 * `SetShippedValues` has to run first, because keys without a variable are ignored. Values then
 * arrive through the fetcher's own fetch or, with `hasPluginRemoteConfig` on, through
 * `RemoteConfigSuccess`. Both paths go through `Take`, which replaces the whole list or leaves it
 * alone, and then raise one of the two events.
 */
#include "services/remote/remote_data_fetcher.h"

#include <fmt/format.h>

#include "engine/platform/outside/local_records.h"
#include "services/remote/fetch_log.h"

namespace zv {
namespace {

void sendAnalytics(const char* state) {
    Use<Analytics>().Record({AnalyticsSink::Engine, "REMOTE_CONFIG", {{"FETCHING_STATS_REMOTE_CONFIG", state}}});
}

// Whatever is not a number, a boolean or a text, such as an object or a list, counts as `JASON`.
FetchVariableType TypeOf(const Json& value) {
    if (value.isNumber()) return FetchVariableType::INT;
    if (value.isBool()) return FetchVariableType::BOOL;
    return value.isText() ? FetchVariableType::TEXT : FetchVariableType::JASON;
}

void Store(const Json& value, RemoteConfigVariable& variable) {
    // The variable's own type, set by the shipped record, decides how the value is read, not the
    // type of the value that arrived.
    switch (variable.fetchVariableType) {
        case FetchVariableType::INT: variable.fetchVariableInt = RemoteInteger(value); break;
        case FetchVariableType::TEXT: variable.fetchVariableString = RemoteText(value); break;
        case FetchVariableType::BOOL: variable.fetchVariableBoal = value.As<bool>(); break;
        case FetchVariableType::JASON: variable.fetchVariableJson = RemoteText(value); break;
    }
}

std::string ValueJson(const RemoteConfigVariable& variable) {
    switch (variable.fetchVariableType) {
        case FetchVariableType::INT: return std::to_string(variable.fetchVariableInt);
        case FetchVariableType::TEXT: return QuoteJson(variable.fetchVariableString);
        case FetchVariableType::BOOL: return variable.fetchVariableBoal ? "true" : "false";
        // Goes in unquoted, because the text is itself JSON; quoting it would turn an object into
        // a string.
        case FetchVariableType::JASON: return variable.fetchVariableJson;
    }
    return "null";
}

/// The variables as one record, as the game will read them.
Json RecordOf(const std::vector<RemoteConfigVariable>& variables) {
    std::vector<std::string> members;
    for (const RemoteConfigVariable& variable : variables) {
        members.push_back(fmt::format("{}:{}", QuoteJson(variable.variableName), ValueJson(variable)));
    }
    // An integer `a` of 3 and a text `b` of x give {"a":3,"b":"x"}.
    return Json::Parse(fmt::format("{{{}}}", fmt::join(members, ",")), "remote configuration");
}

/// The variables with the values that they name, or `DataError` when the game could not play with them.
std::vector<RemoteConfigVariable> Taken(std::vector<RemoteConfigVariable> variables, const RemoteValues& values,
                                        const RemoteDataFetcher::Check& check) {
    // Works on the by-value parameter, so an exception halfway through leaves the caller's list as
    // it was. A variable that no key names keeps its value.
    for (const auto& [key, value] : values) {
        const auto variable = std::ranges::find(variables, key, &RemoteConfigVariable::variableName);
        if (variable == variables.end()) continue;
        Store(value, *variable);
        variable->isSynced = true;
    }
    // Runs after all the values are stored, so the check sees the complete record and can compare
    // one value with another.
    if (check) check(RecordOf(variables));
    return variables;
}

}  // namespace

void RemoteDataFetcher::SetShippedValues(const Json& record, Check check) {
    check_ = std::move(check);
    for (const auto& [key, value] : record.members()) {
        // The type has to be in place before `Store`, which chooses the field by it.
        remoteConfigVariables.push_back({key, TypeOf(value)});
        Store(value, remoteConfigVariables.back());
    }
    // Checked where the answer arrives, so that nobody who fetched takes an answer that the game refuses.
    RemoteConfig& remote = Use<RemoteConfig>();
    remote.SetDefaults(record);
    // Holds copies of the shipped variables and the check, so it does not depend on this object's
    // life, and tests each answer against the shipped values rather than earlier fetched ones.
    // Only an exception matters here; the returned list is dropped.
    remote.SetCheck([shipped = remoteConfigVariables, check = check_](const RemoteValues& values) {
        Taken(shipped, values, check);
    });
}

const RemoteConfigVariable& RemoteDataFetcher::Variable(std::string_view key) const {
    // Static, because the method returns a reference that has to outlive the call. Its fields keep
    // their defaults, which gives the 0, false or empty text for an unknown key.
    static const RemoteConfigVariable kUnknown;
    const auto found = std::ranges::find(remoteConfigVariables, key, &RemoteConfigVariable::variableName);
    return found == remoteConfigVariables.end() ? kUnknown : *found;
}

Sequence RemoteDataFetcher::FetchAfterLaunch() {
    co_await RealSeconds(initialWaitForWait);
    FetchRemote();
}

void RemoteDataFetcher::FetchRemote() {
    if (!hasPluginRemoteConfig) Use<RemoteConfig>().Fetch(HANDLER(self(), OnFetchCompleted));
}

void RemoteDataFetcher::OnFetchCompleted(bool hasSucceeded) {
    // The values are read only after a successful fetch. An answer that arrived but was refused is
    // reported as an error too.
    const bool isUsable = hasSucceeded && Take(Use<RemoteConfig>().values());
    LogFetch(isUsable);
    if (isUsable) {
        sendAnalytics("FETCH_COMPLETED");
        sendAnalytics("FETCH_COMPLETED_UNZIPPED");
        onDataFetchedComplete();
    } else {
        sendAnalytics("FETCH_ERROR");
        sendAnalytics("FETCH_COMPLETED_UNZIPPING_ERROR");
        onDataFetchedFailed();
    }
}

void RemoteDataFetcher::FetchKeysFromRemote(const RemoteValues& values) {
    if (Take(values)) {
        onDataFetchedComplete();
    } else {
        onDataFetchedFailed();
    }
}

// Half an answer would leave the game in a state that nobody chose: a valid count beside one that can never be reached.
bool RemoteDataFetcher::Take(const RemoteValues& values) {
    try {
        // Starts from the current list, so a key missing from this answer keeps what an earlier
        // one gave it.
        remoteConfigVariables = Taken(remoteConfigVariables, values, check_);
    } catch (const DataError& error) {
        Log::Warning("{}", error.what());
        return false;
    }
    return true;
}

void RemoteDataFetcher::RemoteConfigSuccess(const RemoteValues& values) {
    if (hasPluginRemoteConfig) FetchKeysFromRemote(values);
}

}  // namespace zv
