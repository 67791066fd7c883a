#include "engine/platform/preferences.h"

#include <algorithm>
#include <deque>
#include <filesystem>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "engine/platform/save_file.h"
#include "engine/platform/save_lock.h"

namespace zv::Preferences {
namespace {

namespace fs = std::filesystem;

/// After a failed write the store tries again after this long, twice as long after each failure up to the longest.
constexpr float kFirstRetrySeconds = 5;
constexpr float kLongestRetrySeconds = 60;
/// Each commit adds a page or two to the write-ahead log, which only a sync folds back into the file. A level that
/// saves every frame would otherwise grow it by some 15 MB a minute; this keeps it under about 5 MB, at the cost of a
/// sync of some 20 ms each time.
constexpr int kCommitsBetweenSyncs = 1000;

/// Moves a save and its side files to the first free name, which it returns.
std::string SetAside(const std::string& path) {
    std::error_code ignored;
    std::string aside = path + ".damaged";
    for (int number = 2; fs::exists(aside, ignored); ++number) aside = fmt::format("{}.damaged-{}", path, number);
    for (const char* suffix : {"", "-wal", "-shm"}) fs::rename(path + suffix, aside + suffix, ignored);
    return aside;
}

/// Why progress is not kept, as the player is told it.
std::string PlainCause(const SaveError& error) {
    if (error.full) return "Progress cannot be saved while the disk is full.";
    return "Progress cannot be saved: the game cannot write its save file.";
}

class Store : public System {
public:
    Store() : path_(DataPath("save.db")) {
        if (!path_.empty()) Attempt([this] { Open(); });
    }

    ~Store() override { Flush(true); }

    void Run(Stage stage) override {
        if (stage != Stage::Storage) return;
        const bool sceneChanged = std::exchange(scene_, Scenes::activeIndex()) != Scenes::activeIndex();
        const bool lostFocus = std::exchange(focused_, World::current().focused()) && !focused_;
        if (sceneChanged || lostFocus || Time::realNow() >= retryAt_) Flush(sceneChanged || lostFocus);
    }

    SaveFile::Values values;
    SaveFile::Keys changed;
    /// What the player has yet to be told.
    std::deque<std::string> notices;

private:
    void Open() {
        std::error_code ignored;
        fs::create_directories(fs::path(path_).parent_path(), ignored);
        lock_.emplace(path_ + ".lock");
        if (lock_->isHeldElsewhere()) {
            values = ReadWhatCanBeRead().value_or(SaveFile::Values());
            failureReported_ = true;
            notices.emplace_back("Progress cannot be saved: another copy of the game is using this save.");
            return Log::Error("Another copy of the game is using {}, so progress made in this one is not saved.",
                              path_);
        }
        try {
            Load();
        } catch (const SaveError& error) {
            if (!error.damaged) throw;
            const std::string aside = SetAside(path_);
            Log::Warning("The save is damaged ({}); it was set aside as {}", error.what(), aside);
            notices.push_back(fmt::format("Your save was damaged and kept aside as {}; a new game starts.",
                                          fs::path(aside).filename().string()));
            Load();
        }
    }

    /// A file that could not be read is never written, since the cache knows nothing of what it holds. One that can be
    /// read but not written (a full disk has no room for the side files even of a reader) is still shown, and written
    /// once it can be.
    void Load() {
        std::optional<SaveFile> file;
        try {
            file.emplace(path_);
            values = file->ReadAll();
        } catch (const SaveError& error) {
            if (error.damaged) throw;
            std::optional<SaveFile::Values> read = ReadWhatCanBeRead();
            isRead_ = read.has_value();
            values = std::move(read).value_or(SaveFile::Values());
            throw;
        }
        isRead_ = true;
        file->PrepareToWrite();
        file_ = std::move(file);
    }

    /// After a first write that failed, the cache holds what the file does and all that changed since, which is
    /// written as soon as the file takes it. A lock that could not be made then is taken first.
    void Reopen() {
        if (!lock_->isHeld()) {
            lock_.emplace(path_ + ".lock");
            if (lock_->isHeldElsewhere()) {
                isRead_ = false;
                return Log::Error("Another copy of the game is using {}, so progress made in this one is not saved.",
                                  path_);
            }
        }
        SaveFile file(path_);
        file.PrepareToWrite();
        file_ = std::move(file);
    }

    std::optional<SaveFile::Values> ReadWhatCanBeRead() const {
        try {
            return SaveFile::ForReading(path_).ReadAll();
        } catch (const SaveError&) {
            return std::nullopt;
        }
    }

    void Flush(bool sync) {
        if (!file_ && !isRead_) return changed.clear();
        Attempt([&] {
            if (!file_) Reopen();
            if (!file_) return changed.clear();
            if (!changed.empty()) {
                file_->Commit(values, changed);
                ++commitsSinceSync_;
            }
            changed.clear();
            if (sync || commitsSinceSync_ >= kCommitsBetweenSyncs) {
                file_->Sync();
                commitsSinceSync_ = 0;
            }
        });
    }

    void Attempt(const std::function<void()>& work) {
        try {
            work();
            // Not when it found another copy of the game holding the save meanwhile.
            if (std::exchange(retrySeconds_, 0) > 0 && file_) Log::Info("Progress is saved to {} again.", path_);
        } catch (const SaveError& error) {
            retrySeconds_ = std::clamp(retrySeconds_ * 2, kFirstRetrySeconds, kLongestRetrySeconds);
            retryAt_ = Time::realNow() + retrySeconds_;
            if (std::exchange(failureReported_, true)) return;
            notices.push_back(PlainCause(error));
            Log::Error("Progress cannot be saved to {} ({}). The last good save is kept.", path_, error.what());
        }
    }

    std::string path_;
    // Let go of only once the file is closed.
    std::optional<SaveLock> lock_;
    std::optional<SaveFile> file_;
    /// What the file holds is in the cache, so writing it loses nothing.
    bool isRead_ = false;
    int scene_ = -1;
    bool focused_ = true;
    float retryAt_ = 0;
    float retrySeconds_ = 0;
    int commitsSinceSync_ = 0;
    bool failureReported_ = false;
};

template <class T>
const T* Lookup(std::string_view key) {
    const SaveFile::Values& values = Use<Store>().values;
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

int GetInt(std::string_view key, int fallback) {
    const int* value = Lookup<int>(key);
    return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const float* value = Lookup<float>(key);
    return value ? *value : fallback;
}

std::string GetText(std::string_view key, std::string_view fallback) {
    const std::string* value = Lookup<std::string>(key);
    return value ? *value : std::string(fallback);
}

std::optional<Value> Get(std::string_view key) {
    const SaveFile::Values& values = Use<Store>().values;
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

bool Has(std::string_view key) {
    return Use<Store>().values.contains(key);
}

void Set(std::string_view key, Value value) {
    if (Get(key) == value) return;
    Store& store = Use<Store>();
    store.values.insert_or_assign(std::string(key), std::move(value));
    store.changed.emplace(key);
}

void Delete(std::string_view key) {
    Store& store = Use<Store>();
    if (store.values.erase(std::string(key))) store.changed.emplace(key);
}

std::optional<std::string> TakeNotice() {
    std::deque<std::string>& notices = Use<Store>().notices;
    if (notices.empty()) return std::nullopt;
    std::string notice = std::move(notices.front());
    notices.pop_front();
    return notice;
}

void DeleteAll() {
    Store& store = Use<Store>();
    for (const auto& [key, value] : store.values) store.changed.insert(key);
    store.values.clear();
}

}  // namespace zv::Preferences
