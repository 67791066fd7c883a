/*
 * Fetches one address on a thread of its own through libcurl and leaves either the text or a
 * complaint. The thread runs `Transfer`, where `Configure` prepares the request, `Perform` drives
 * it and `Append` gathers the answer. `result_` is written before `finished_` is set, so it may be
 * read only once that flag is seen. The destructor raises `abandoned_`, which `Perform` checks
 * between slices.
 */
#include "engine/platform/outside/download.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <memory>

namespace zv {
namespace {

constexpr long kMaxRedirects = 3;
constexpr int kAbandonCheckMilliseconds = 20;

struct Body {
    std::size_t limit = 0;
    std::string text;
    bool isTooLarge = false;
};

// libcurl always passes 1 as the second argument, so `count` alone is the number of bytes.
std::size_t Append(char* data, std::size_t, std::size_t count, void* target) {
    auto& body = *static_cast<Body*>(target);
    body.isTooLarge = body.text.size() + count > body.limit;
    // Taking fewer bytes than offered makes libcurl stop the transfer. With a limit of 100 and 90
    // held, a piece of 10 fits and one of 11 is refused whole.
    if (body.isTooLarge) return 0;
    body.text.append(data, count);
    return count;
}

void Configure(CURL* request, const std::string& url, DownloadLimits limits, Body& body) {
    curl_easy_setopt(request, CURLOPT_URL, url.c_str());
    curl_easy_setopt(request, CURLOPT_PROTOCOLS_STR, "file,http,https");
    // Leaves out files, so a server cannot redirect the request to one on this machine.
    curl_easy_setopt(request, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(request, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(request, CURLOPT_MAXREDIRS, kMaxRedirects);
    // A status of 400 or more becomes an error; otherwise the server's error page would pass for
    // the answer.
    curl_easy_setopt(request, CURLOPT_FAILONERROR, 1L);
    // Keeps libcurl from using signals for its timeouts, which is unsound with several threads.
    curl_easy_setopt(request, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(request, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count()));
    curl_easy_setopt(request, CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(request, CURLOPT_WRITEDATA, &body);
}

// Driven in short slices, so that quitting the game never waits for a silent server.
CURLcode Perform(CURL* request, const std::atomic<bool>& abandoned) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> driver(curl_multi_init(), curl_multi_cleanup);
    curl_multi_add_handle(driver.get(), request);
    int running = 0;
    while (curl_multi_perform(driver.get(), &running) == CURLM_OK && running > 0 && !abandoned) {
        // Returns as soon as the transfer has something to do, and after 20 ms at the latest, so
        // that `abandoned` is looked at again.
        curl_multi_poll(driver.get(), nullptr, 0, kAbandonCheckMilliseconds, nullptr);
    }
    int queued = 0;
    const CURLMsg* outcome = curl_multi_info_read(driver.get(), &queued);
    // An abandoned transfer leaves no message. The code is copied out here because the message
    // does not outlive the removal below.
    const CURLcode code = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(driver.get(), request);
    return code;
}

DownloadResult Transfer(const std::string& url, DownloadLimits limits, const std::atomic<bool>& abandoned) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request(curl_easy_init(), curl_easy_cleanup);
    if (!request) return {"", "the transfer could not be started"};
    Body body;
    body.limit = limits.bytes;
    Configure(request.get(), url, limits, body);
    const CURLcode code = Perform(request.get(), abandoned);
    // Asked first, since libcurl itself would only report a failed write.
    if (body.isTooLarge) return {"", fmt::format("the answer is larger than {} bytes", limits.bytes)};
    if (code != CURLE_OK) return {"", curl_easy_strerror(code)};
    return {std::move(body.text), ""};
}

}  // namespace

Download::Download(std::string url, DownloadLimits limits)
    : worker_([this, url = std::move(url), limits] {
          // The thread may start before the constructor ends, so the members it uses must be
          // declared ahead of `worker_`.
          result_ = Transfer(url, limits, abandoned_);
          finished_ = true;
          finished_.notify_all();
      }) {}

Download::~Download() {
    abandoned_ = true;
    // The thread writes to this object's members, so it must end before they are destroyed.
    worker_.join();
}

}  // namespace zv
