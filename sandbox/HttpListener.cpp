/*
 * Accepts TLS connections on loopback, parses HTTP requests from them and writes back what the
 * handler answers, whole or deliberately broken. One thread accepts sockets, and each becomes a
 * connection whose own thread does the handshake and then exchanges requests until one ends the
 * conversation. The handler and the TLS context are shared among these threads, so the handler has
 * to bear concurrent calls. Shutting a socket down wakes the thread that is blocked on it, and the
 * destructors count on that before they join.
 */
#include "sandbox/HttpListener.h"

#include <array>
#include <atomic>
#include <csignal>
#include <limits>
#include <list>
#include <system_error>
#include <utility>

#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/string_body.hpp>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/ssl.h>
#include <sys/socket.h>

#include "core/Ownership.h"

namespace penvale::sandbox {
namespace {

namespace http = boost::beast::http;

// A header beyond 1 MiB fails the parse, which ends the conversation without a reply.
constexpr std::uint32_t headerLimit = 1U << 20;
// A TLS record carries at most 2^14 = 16384 bytes of plaintext, so one read can take a whole
// record.
constexpr std::size_t tlsRecordSize = 1U << 14;

/// The requests and replies of one connection.
class Conversation {
public:
    explicit Conversation(SSL& tls) : tls_(tls) {}

    /// Answers one request, and tells whether another may follow.
    bool exchange(const HttpListener::Handler& handler) {
        Parser parser;
        parser.header_limit(headerLimit);
        // Beast's default limit would reject request bodies of more than 1 MiB.
        parser.body_limit(std::numeric_limits<std::uint64_t>::max());
        while (!parser.is_header_done()) {
            if (!advance(parser)) return false;
        }
        // A client with this expectation may hold its body back until the interim reply arrives,
        // so waiting for the body first could stall both sides.
        if (parser.get()[http::field::expect] == "100-continue" && !send("HTTP/1.1 100 Continue\r\n\r\n")) return false;
        while (!parser.is_done()) {
            if (!advance(parser)) return false;
        }

        auto& message = parser.get();
        HttpRequest request{.method = std::string(message.method_string()),
                            .target = std::string(message.target()),
                            .body = std::move(message.body())};
        for (const auto& field : message) request.headers.emplace_back(field.name_string(), field.value());
        return deliver(handler(request)) && message.keep_alive();
    }

private:
    using Parser = http::request_parser<http::string_body>;

    // Parses what is buffered, and reads from the connection only if there is nothing or the
    // parser needs more. Bytes that the parser leaves stay in `received_`, so the start of a
    // following request survives until the next exchange. False means a parse error or a failed
    // read.
    bool advance(Parser& parser) {
        if (received_.empty()) return receive();
        boost::beast::error_code error;
        received_.erase(0, parser.put(boost::asio::buffer(received_), error));
        return error == http::error::need_more ? receive() : !error;
    }

    bool receive() {
        std::array<char, tlsRecordSize> record{};
        std::size_t size = 0;
        if (!SSL_read_ex(&tls_, record.data(), record.size(), &size)) return false;
        received_.append(record.data(), size);
        return true;
    }

    // Nothing to send counts as success, so an empty body does not end the conversation. Unless
    // partial writes are enabled on the context, a successful write has taken all the bytes, and
    // `size` needs no check.
    bool send(std::string_view bytes) {
        std::size_t size = 0;
        return bytes.empty() || SSL_write_ex(&tls_, bytes.data(), bytes.size(), &size);
    }

    bool sendHead(const HttpReply& reply) {
        auto head = "HTTP/1.1 " + std::to_string(reply.status) + ' ' + reply.reason + "\r\n";
        for (const auto& [name, value] : reply.headers) head.append(name).append(": ").append(value).append("\r\n");
        return send(head + "Content-Length: " + std::to_string(reply.body->size()) + "\r\n\r\n");
    }

    // True only if a whole reply went out, since the connection cannot be reused after the other
    // deliveries. A cut-off reply still announces its full length: of a 9-byte body the client is
    // promised 9 bytes and gets 9 / 2 = 4, so it can notice the loss.
    bool deliver(const HttpListener::Answer& answer) {
        const std::string_view body = *answer.reply.body;
        switch (answer.delivery) {
            case Delivery::whole: return sendHead(answer.reply) && send(body);
            case Delivery::cutOff:
                if (sendHead(answer.reply)) send(body.substr(0, body.size() / 2));
                break;
            case Delivery::raw: send(body); break;
            case Delivery::dropped: break;
        }
        return false;
    }

    SSL& tls_;
    std::string received_;
};

/// The socket stays open until its thread is joined, so that breaking it off never hits a reused descriptor.
class Connection {
public:
    Connection(int socket, SSL_CTX& context, const HttpListener::Handler& handler)
        : socket_(socket), thread_([this, &context, &handler] { serve(context, handler); }) {}
    // Wakes the thread from a blocking read, write or handshake; the join follows when `thread_`
    // is destroyed.
    ~Connection() { shutdown(socket_.get(), SHUT_RDWR); }

    bool isOver() const { return isOver_; }

private:
    void serve(SSL_CTX& context, const HttpListener::Handler& handler) {
        const int enabled = 1;
        // Head and body are separate writes, and Nagle's algorithm could hold the second back
        // until the first is acknowledged.
        setsockopt(socket_.get(), IPPROTO_TCP, TCP_NODELAY, &enabled, sizeof enabled);
        const Owned<SSL, SSL_free> tls(SSL_new(&context));
        if (tls && SSL_set_fd(tls.get(), socket_.get()) && SSL_accept(tls.get()) > 0) {
            Conversation conversation(*tls);
            while (conversation.exchange(handler)) continue;
            SSL_shutdown(tls.get());
        }
        shutdown(socket_.get(), SHUT_RDWR);
        // Set last, because the acceptor may destroy the connection from here on. Its join then
        // waits only for this function to return.
        isOver_ = true;
    }

    FileDescriptor socket_;
    std::atomic<bool> isOver_ = false;
    // Declared last, so that it starts after the members it uses exist, and is joined before the
    // socket is closed.
    std::jthread thread_;
};

// The port in the address is zero, so the kernel picks a free one, and `getsockname` writes it
// back into the same structure. The chain stops at the first failing call, whose `errno` the
// exception reports.
std::uint16_t listenOnLoopback(const FileDescriptor& socket) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (!socket || bind(socket.get(), generic, size) != 0 || listen(socket.get(), SOMAXCONN) != 0 ||
        getsockname(socket.get(), generic, &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "Cannot listen on loopback");
    }
    return ntohs(address.sin_port);
}

}  // namespace

HttpListener::HttpListener(SSL_CTX& context, Handler handler)
    : context_(context),
      handler_(std::move(handler)),
      socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)),
      port_(listenOnLoopback(socket_)),
      acceptor_([this](const std::stop_token& stop) { acceptConnections(stop); }) {}

HttpListener::~HttpListener() {
    // The stop request comes before the shutdown: once `accept4` is woken, the loop has to find
    // it, or it would go on accepting. The list of connections then goes out of scope, which
    // breaks off and joins each of them.
    acceptor_.request_stop();
    shutdown(socket_.get(), SHUT_RDWR);
}

void HttpListener::acceptConnections(const std::stop_token& stop) const {
    // The connections' threads inherit the mask: a client that has gone must not end the process.
    sigset_t brokenPipe;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &brokenPipe, nullptr);

    // A list keeps its elements in place, which matters because each connection's thread holds the
    // address of its object.
    std::list<Connection> connections;
    while (!stop.stop_requested()) {
        const int accepted = accept4(socket_.get(), nullptr, nullptr, SOCK_CLOEXEC);
        if (accepted >= 0) connections.emplace_back(accepted, context_, handler_);
        // Runs after each return of `accept4`, so a finished connection keeps its descriptor until
        // another client arrives or the listener ends.
        connections.remove_if([](const Connection& connection) { return connection.isOver(); });
    }
}

}  // namespace penvale::sandbox
