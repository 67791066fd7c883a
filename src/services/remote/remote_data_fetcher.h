#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/platform/outside/remote_config.h"

namespace zv {

NAMED_ENUM(FetchVariableType, INT, TEXT, BOOL, JASON)

/// One remote key. The field of its type holds the shipped value, then the fetched one.
struct RemoteConfigVariable {
    std::string variableName;
    FetchVariableType fetchVariableType = FetchVariableType::INT;
    bool isSynced = false;
    int fetchVariableInt = 0;
    bool fetchVariableBoal = false;
    std::string fetchVariableString;
    std::string fetchVariableJson;
};

/// Fetches the game's remote tunables some seconds after launch and answers look-ups by key.
class RemoteDataFetcher : public Behaviour<RemoteDataFetcher> {
public:
    static inline Ref<RemoteDataFetcher> instance;

    /// It fetches nothing itself, and takes what is handed to `RemoteConfigSuccess`.
    bool hasPluginRemoteConfig = false;
    float initialWaitForWait = 10;
    std::vector<RemoteConfigVariable> remoteConfigVariables;
    Event<> onDataFetchedComplete;
    Event<> onDataFetchedFailed;

    /// Throws `DataError` for values that have the right types but cannot be used, given as one record.
    using Check = std::function<void(const Json& values)>;

    /// Makes a variable of each member of that record, which also becomes what every answer is checked against.
    void SetShippedValues(const Json& record, Check check = {});

    // An unknown key gives 0, false or an empty text.
    int getIntRemoteConfigValue(std::string_view key) const { return Variable(key).fetchVariableInt; }
    bool getBoolRemoteConfigValue(std::string_view key) const { return Variable(key).fetchVariableBoal; }
    std::string getStringRemoteConfigValue(std::string_view key) const { return Variable(key).fetchVariableString; }
    std::string getJasonRemoteConfigValue(std::string_view key) const { return Variable(key).fetchVariableJson; }

    void FetchRemote();
    /// Takes all the values or, when one of them cannot be used, none.
    void FetchKeysFromRemote(const RemoteValues& values);
    void RemoteConfigSuccess(const RemoteValues& values);

private:
    void OnCreate() override { instance = this; }
    void OnStart() override { StartSequence(FetchAfterLaunch()); }
    Sequence FetchAfterLaunch();
    void OnFetchCompleted(bool hasSucceeded);
    bool Take(const RemoteValues& values);
    const RemoteConfigVariable& Variable(std::string_view key) const;

    Check check_;
};

}  // namespace zv
