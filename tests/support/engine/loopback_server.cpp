/*
 * Listens on a loopback port and, given a body, has one worker thread send the same prebuilt HTTP
 * response to one client after another. The destructor shuts the socket down to end the thread's
 * wait in accept, and joins it before closing the socket.
 */
#include "support/engine/loopback_server.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace zv {
namespace {

void Serve(int listener, const std::string& answer) {
    for (int client; (client = accept(listener, nullptr, nullptr)) >= 0; close(client)) {
        char request[4096];
        if (recv(client, request, sizeof request, 0) > 0) send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
    }
}

}  // namespace

LoopbackServer::LoopbackServer(std::optional<std::string> body, int status) : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
    setenv("no_proxy", "127.0.0.1", 1);
    // The port is left at 0, which lets the system pick a free one; getsockname then writes it
    // back into this address.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(socket_, generic, size) != 0 || listen(socket_, 8) != 0 || getsockname(socket_, generic, &size) != 0) {
        throw std::runtime_error("Cannot listen on the loopback interface");
    }
    port_ = ntohs(address.sin_port);
    // With no worker, the system still completes connections from the listen backlog, so clients
    // connect but get no reply.
    if (!body) return;
    worker_ = std::thread(Serve, socket_,
                          fmt::format("HTTP/1.1 {} Done\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status,
                                      body->size(), *body));
}

LoopbackServer::~LoopbackServer() {
    shutdown(socket_, SHUT_RDWR);
    if (worker_.joinable()) worker_.join();
    close(socket_);
}

}  // namespace zv
