#include "services/remote/remote_data_fetcher.h"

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

}  // namespace

void RemoteDataFetcher::SetShippedValues(const Json& record) {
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
    LogFetch(hasSucceeded);
    if (hasSucceeded) {
        sendAnalytics("FETCH_COMPLETED");
        sendAnalytics("FETCH_COMPLETED_UNZIPPED");
        FetchKeysFromRemote(Use<RemoteConfig>().values());
    } else {
        sendAnalytics("FETCH_ERROR");
        sendAnalytics("FETCH_COMPLETED_UNZIPPING_ERROR");
        onDataFetchedFailed();
    }
}

void RemoteDataFetcher::FetchKeysFromRemote(const RemoteValues& values) {
    try {
        for (const auto& [key, value] : values) {
            const auto variable = std::ranges::find(remoteConfigVariables, key, &RemoteConfigVariable::variableName);
            if (variable == remoteConfigVariables.end()) continue;
            Store(value, *variable);
            variable->isSynced = true;
        }
    } catch (const DataError& error) {
        Log::Warning("{}", error.what());
    }
    onDataFetchedComplete();
}

void RemoteDataFetcher::RemoteConfigSuccess(const RemoteValues& values) {
    if (hasPluginRemoteConfig) FetchKeysFromRemote(values);
}

}  // namespace zv
