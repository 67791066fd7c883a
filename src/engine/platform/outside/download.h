#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>
#include <thread>

namespace zv {

struct DownloadLimits {
    std::chrono::milliseconds time{8000};
    std::size_t bytes = 256 * 1024;
};

/// The body of an address, or why there is none.
struct DownloadResult {
    std::string body;
    std::string error;
};

/// Fetches one file, http or https address on a thread of its own. Destroying it abandons the transfer.
class Download {
public:
    Download(std::string url, DownloadLimits limits);
    ~Download();
    Download(const Download&) = delete;
    Download& operator=(const Download&) = delete;

    /// Blocks until the transfer has ended.
    void Wait() const { finished_.wait(false); }
    /// Null while the transfer is under way.
    const DownloadResult* result() const { return finished_ ? &result_ : nullptr; }

private:
    DownloadResult result_;
    std::atomic<bool> finished_ = false;
    std::atomic<bool> abandoned_ = false;
    std::thread worker_;
};

}  // namespace zv
