#pragma once

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "engine/platform/preferences.h"

struct sqlite3;

namespace zv {

class SaveError : public std::runtime_error {
public:
    SaveError(const std::string& what, bool damaged, bool full = false)
        : std::runtime_error(what), damaged(damaged), full(full) {}

    /// The file is not a sound save, as opposed to out of reach.
    bool damaged;
    /// There is no room for it on the disk, which may change as the player frees some.
    bool full;
};

/// The database behind `Preferences`. Every operation throws `SaveError` on failure and then has changed nothing.
class SaveFile {
public:
    using Values = std::map<std::string, Preferences::Value, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;

    /// Opens the file, or makes an empty one, and checks it; nothing is written yet.
    explicit SaveFile(const std::string& path);
    /// Opens the file only to read it, for a folder that cannot be written.
    static SaveFile ForReading(const std::string& path);

    /// Empty for a new file. Whole numbers beyond an `int` and reals beyond a `float` read as the nearest there is.
    Values ReadAll();
    /// The first write, which a file that can only be read fails: commits go to a write-ahead log from here on.
    void PrepareToWrite();
    /// Stores the changed keys in one transaction; one that is not among the values is deleted.
    void Commit(const Values& values, const Keys& changed);
    /// Makes what is committed survive a power cut too.
    void Sync();

private:
    SaveFile(const std::string& name, int flags);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

}  // namespace zv
