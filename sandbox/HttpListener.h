#pragma once

#include <cstdint>
#include <functional>
#include <thread>

#include <openssl/types.h>

#include "platform/Files.h"
#include "sandbox/Http.h"

namespace penvale::sandbox {

/// Serves HTTP/1.1 over TLS on a free loopback port, each connection on a thread of its own.
class HttpListener {
public:
    struct Answer {
        HttpReply reply;
        Delivery delivery = Delivery::whole;
    };
    using Handler = std::function<Answer(const HttpRequest&)>;

    /// `context` has to outlive the listener.
    HttpListener(SSL_CTX& context, Handler handler);

    /// Breaks off every connection, and waits for the handlers that are running.
    ~HttpListener();

    std::uint16_t port() const { return port_; }

private:
    void acceptConnections(const std::stop_token& stop) const;

    SSL_CTX& context_;
    Handler handler_;
    FileDescriptor socket_;
    std::uint16_t port_;
    std::jthread acceptor_;
};

}  // namespace penvale::sandbox
