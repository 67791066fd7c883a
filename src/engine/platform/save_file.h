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
    SaveError(const std::string& what, bool damaged) : std::runtime_error(what), damaged(damaged) {}

    /// The file is not a sound save, as opposed to out of reach.
    bool damaged;
};

/// The database behind `Preferences`. Every operation throws `SaveError` on failure and then has changed nothing.
class SaveFile {
public:
    using Values = std::map<std::string, Preferences::Value, std::less<>>;
    using Keys = std::set<std::string, std::less<>>;

    explicit SaveFile(const std::string& path);

    Values ReadAll();
    /// Stores the changed keys in one transaction; one that is not among the values is deleted.
    void Commit(const Values& values, const Keys& changed);
    /// Makes what is committed survive a power cut too.
    void Sync();

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> database_;
};

}  // namespace zv
