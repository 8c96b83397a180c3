/*
 * Builds the scripted outcomes that can replace a request's usual handling, as plain aggregates
 * whose unset members keep their defaults. A fault with a substitute keeps the request from the
 * server, while one without it only changes how or when the true reply goes out.
 */
#include "sandbox/Fault.h"

#include "sandbox/Routes.h"

namespace penvale::sandbox {

Fault Fault::reply(int status, std::string reason, std::string body, Headers headers) {
    return {HttpReply{status, std::move(reason), std::move(headers), std::make_shared<std::string>(std::move(body))}};
}

Fault Fault::body(std::string body, Headers headers) {
    return reply(200, "OK", std::move(body), std::move(headers));
}

Fault Fault::refusal(int status, const std::string& code, const std::string& description) {
    return {refusalReply(Refusal(status, code, description))};
}

Fault Fault::redirect(std::string location, int status) {
    return reply(status, "Redirect", {}, {{"Location", std::move(location)}});
}

// The bytes travel as the body of an ordinary reply, but raw delivery sends no status line or
// headers.
Fault Fault::raw(std::string bytes) {
    return {.substitute = body(std::move(bytes)).substitute, .delivery = Delivery::raw};
}

Fault Fault::cutOff() {
    return {.delivery = Delivery::cutOff};
}

// The empty reply is never sent. It has to be there because a present substitute is what keeps the
// request from taking effect.
Fault Fault::drop() {
    return {.substitute = HttpReply(), .delivery = Delivery::dropped};
}

Fault Fault::hold() {
    return {.isHeld = true};
}

}  // namespace penvale::sandbox
