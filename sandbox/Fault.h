#pragma once

#include <optional>
#include <string>

#include "sandbox/Http.h"

namespace penvale::sandbox {

/// What happens to one request in place of the usual.
struct Fault {
    /// Answers in the server's place, which then never sees the request. Without it the request takes effect.
    std::optional<HttpReply> substitute;
    Delivery delivery = Delivery::whole;

    /// Nothing happens to the request until `Server::release`.
    bool isHeld = false;

    static Fault reply(int status, std::string reason, std::string body = {}, Headers headers = {});

    /// A success with this body.
    static Fault body(std::string body, Headers headers = {});

    /// A refusal in the server's own form: `code` is the reason phrase, and the body is an error record whose text for
    /// the client is "sandbox: <code>. <description>".
    static Fault refusal(int status, const std::string& code, const std::string& description = "Scripted");

    static Fault redirect(std::string location, int status = 307);

    /// These bytes, and then the connection closes.
    static Fault raw(std::string bytes);

    /// The true reply, broken off in the middle of its body.
    static Fault cutOff();

    /// The connection closes and the request has no effect.
    static Fault drop();

    /// The true reply, once it is released.
    static Fault hold();
};

}  // namespace penvale::sandbox
