/*
 * Fetches a JSON record and lays it over the defaults. Fetch starts or joins a transfer, Run picks
 * up its result in the Services stage, and Activate builds a fresh set of values and puts it in
 * place once CheckServed has let it pass. A `DataError` that spoils the answer ends in Activate,
 * which logs it and leaves `values_` as it was; Run then gives the waiting callers the same
 * outcome.
 */
#include "engine/platform/outside/remote_config.h"

#include <cctype>
#include <cstring>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/outside/later.h"

namespace zv {
namespace {

constexpr char kSourceName[] = "remote configuration";

// The conversions are called for what they throw, and their results dropped. A number model takes
// 7.9 but not 3000000000, and a record model takes a record or a text that parses as one.
void RequireTypeOf(const Json& model, const Json& value) {
    if (model.isBool()) value.As<bool>();
    if (model.isText()) value.As<std::string>();
    if (model.isNumber()) RemoteInteger(value);
    if (model.isRecord() && !Json::Parse(RemoteText(value), kSourceName).isRecord()) value.Fail("a record");
}

/// False, with the reason in the log, when the value cannot stand where the model does.
bool HasTypeOf(const Json& model, const Json& value) {
    try {
        RequireTypeOf(model, value);
        return true;
    } catch (const DataError& error) {
        Log::Warning("{}", error.what());
        return false;
    }
}

/// An address as given, or a plain path as the address of that file.
std::string AddressOf(const std::string& place) {
    if (place.find("://") != std::string::npos) return place;
    std::string address = "file://";
    for (const char letter : std::filesystem::absolute(place).lexically_normal().string()) {
        const bool isPlain = std::isalnum(static_cast<unsigned char>(letter)) || std::strchr("-._~/", letter);
        address += isPlain ? std::string(1, letter) : fmt::format("%{:02X}", static_cast<unsigned char>(letter));
    }
    return address;
}

}  // namespace

std::string RemoteText(const Json& value) {
    return value.isText() ? value.As<std::string>() : value.Dump();
}

int RemoteInteger(const Json& value) {
    const auto number = value.As<double>();
    // Checked before the cast, which is undefined out of range; 2.9 gives 2 and -2.9 gives -2.
    if (std::abs(number) > std::numeric_limits<int>::max()) value.Fail("a smaller number");
    return static_cast<int>(number);
}

void RemoteConfig::SetDefaults(const Json& record) {
    for (const auto& [key, value] : record.members()) {
        defaults_.insert_or_assign(key, value);
        // A value already in place stays, so defaults set after a fetch do not undo what was
        // served.
        values_.emplace(key, value);
    }
}

void RemoteConfig::Fetch(Completion onDone) {
    const std::string& url = World::current().settings().remoteConfigUrl;
    const bool isOffline = !Use<SystemInfo>().internetReachable;
    if (url.empty() || isOffline) return AnswerLater([onDone, isOffline] { onDone(!isOffline); });
    // Calls made during a transfer share it: three give one Download and three completions.
    if (!download_) download_ = std::make_unique<Download>(AddressOf(url), limits);
    waiting_.push_back(onDone);
}

void RemoteConfig::Run(Stage stage) {
    if (stage != Stage::Services || !download_) return;
    if (waitsForServer) download_->Wait();
    if (!download_->result()) return;

    const bool isActive = Activate(*download_->result());
    download_.reset();
    // The list is emptied and the download gone before the first call, so a completion may call
    // Fetch again and start a new transfer.
    for (const Completion& onDone : std::exchange(waiting_, {})) onDone(isActive);
}

bool RemoteConfig::Activate(const DownloadResult& answer) {
    try {
        if (!answer.error.empty()) throw DataError(fmt::format("{}: {}", kSourceName, answer.error));
        // Starts from the defaults, not from `values_`, so a key served last time but missing now
        // falls back to its default.
        RemoteValues values = defaults_, served;
        int misfits = 0;
        for (const auto& [key, value] : Json::Parse(answer.body, kSourceName).members()) {
            if (const auto model = defaults_.find(key); model != defaults_.end()) {
                if (!HasTypeOf(model->second, value)) {
                    ++misfits;
                    continue;
                }
                served.insert_or_assign(key, value);
            }
            values.insert_or_assign(key, value);
        }
        CheckServed(values, served, misfits);
        values_ = std::move(values);
        return true;
    } catch (const DataError& error) {
        Log::Warning("{}", error.what());
        return false;
    }
}

// Each served value is also tried alone among the defaults, so that the log names every one that is refused.
void RemoteConfig::CheckServed(const RemoteValues& values, const RemoteValues& served, int refused) const {
    if (check_) {
        try {
            check_(values);
        } catch (const DataError&) {
            for (const auto& [key, value] : served) {
                RemoteValues alone = defaults_;
                alone.insert_or_assign(key, value);
                try {
                    check_(alone);
                } catch (const DataError& error) {
                    Log::Warning("{}", error.what());
                    ++refused;
                }
            }
            // The values pass alone but not together, such as a minimum of 30 and a maximum of 20
            // over defaults of 1 and 50; the error of the whole set is then the one to report.
            if (refused == 0) throw;
        }
    }
    if (refused == 0) return;
    throw DataError(fmt::format("{}: {} served {} refused, so none are taken", kSourceName, refused,
                                refused == 1 ? "value is" : "values are"));
}

}  // namespace zv
