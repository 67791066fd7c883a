#include "services/remote/remote_data_fetcher.h"

#include <fmt/format.h>

#include "engine/platform/outside/local_records.h"
#include "services/remote/fetch_log.h"

namespace zv {
namespace {

void sendAnalytics(const char* state) {
    Use<Analytics>().Record({AnalyticsSink::Engine, "REMOTE_CONFIG", {{"FETCHING_STATS_REMOTE_CONFIG", state}}});
}

FetchVariableType TypeOf(const Json& value) {
    if (value.isNumber()) return FetchVariableType::INT;
    if (value.isBool()) return FetchVariableType::BOOL;
    return value.isText() ? FetchVariableType::TEXT : FetchVariableType::JASON;
}

void Store(const Json& value, RemoteConfigVariable& variable) {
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
    return Json::Parse(fmt::format("{{{}}}", fmt::join(members, ",")), "remote configuration");
}

}  // namespace

void RemoteDataFetcher::SetShippedValues(const Json& record, Check check) {
    check_ = std::move(check);
    Use<RemoteConfig>().SetDefaults(record);
    for (const auto& [key, value] : record.members()) {
        remoteConfigVariables.push_back({key, TypeOf(value)});
        Store(value, remoteConfigVariables.back());
    }
}

const RemoteConfigVariable& RemoteDataFetcher::Variable(std::string_view key) const {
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
    std::vector<RemoteConfigVariable> taken = remoteConfigVariables;
    try {
        for (const auto& [key, value] : values) {
            const auto variable = std::ranges::find(taken, key, &RemoteConfigVariable::variableName);
            if (variable == taken.end()) continue;
            Store(value, *variable);
            variable->isSynced = true;
        }
        if (check_) check_(RecordOf(taken));
    } catch (const DataError& error) {
        Log::Warning("{}", error.what());
        return false;
    }
    remoteConfigVariables = std::move(taken);
    return true;
}

void RemoteDataFetcher::RemoteConfigSuccess(const RemoteValues& values) {
    if (hasPluginRemoteConfig) FetchKeysFromRemote(values);
}

}  // namespace zv
