#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zv {

/// An append-only text file of bounded size: once full it becomes "<path>.old" and a new one is begun.
class Journal {
public:
    static constexpr std::size_t kDefaultLimitBytes = 512 * 1024;

    explicit Journal(std::string path, std::size_t limitBytes = kDefaultLimitBytes);

    /// A journal is a convenience, so a failure is warned about once and otherwise ignored.
    void Append(std::string_view line);

private:
    std::string path_;
    std::size_t limitBytes_;
    bool hasWarned_ = false;
};

}  // namespace zv
