#pragma once

#include <optional>
#include <string>
#include <thread>

namespace zv {

/// Answers every HTTP request on 127.0.0.1 in the same way.
class LoopbackServer {
public:
    /// Without a body it accepts connections and never answers.
    explicit LoopbackServer(std::optional<std::string> body, int status = 200);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;

    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    int socket_;
    int port_ = 0;
    std::thread worker_;
};

}  // namespace zv
