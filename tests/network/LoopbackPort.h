#pragma once

#include <cerrno>
#include <string>
#include <system_error>

#include <netinet/in.h>
#include <sys/socket.h>

#include "platform/Files.h"

namespace penvale::test {

/// A TCP port that nobody else has. It refuses connections until `listen`, and never answers.
class LoopbackPort {
public:
    LoopbackPort() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* const anyAddress = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        if (bind(socket_.get(), anyAddress, size) != 0 || getsockname(socket_.get(), anyAddress, &size) != 0) {
            throw std::system_error(errno, std::generic_category());
        }
        number_ = std::to_string(ntohs(address.sin_port));
    }

    const std::string& number() const { return number_; }
    std::string url(const std::string& scheme = "https") const { return scheme + "://127.0.0.1:" + number_; }

    void listen() const { ::listen(socket_.get(), 1); }

    /// Waits for a client and its first byte.
    int accept() const {
        const int connection = ::accept(socket_.get(), nullptr, nullptr);
        char first = 0;
        recv(connection, &first, 1, 0);
        return connection;
    }

private:
    FileDescriptor socket_{socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)};
    std::string number_;
};

}  // namespace penvale::test
