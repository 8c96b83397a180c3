#include "model/ConnectionErrors.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace penvale {

namespace {

struct WinError {
    std::uint32_t code;
    std::string_view text;
};

constexpr auto winErrors = std::to_array<WinError>({
    {12001, "No further connection can be opened at the moment."},
    {12002, "The request has timed out."},
    {12003, "The server answered with an error of its own."},
    {12004, "An internal error has occurred."},
    {12005, "The URL is invalid."},
    {12006, "The URL scheme could not be recognized, or is not supported."},
    {12007, "The server name could not be resolved."},
    {12008, "The protocol is not available."},
    {12009, "A connection option has a value that is not allowed."},
    {12010, "A connection option has the wrong length."},
    {12011, "A connection option is read-only."},
    {12012, "The network client is shutting down."},
    {12013, "The server did not accept the user name."},
    {12014, "The server did not accept the password."},
    {12015, "Logging in to the server failed."},
    {12016, "The connection does not allow this operation."},
    {12017, "The request was canceled before it had finished."},
    {12018, "This kind of connection cannot do what was asked."},
    {12019, "The connection is not ready for this operation."},
    {12020, "The request cannot go through a proxy."},
    {12021, "A network setting is missing."},
    {12022, "A network setting is not valid."},
    {12023, "The network cannot be reached directly at the moment."},
    {12024, "The request was started without a context."},
    {12025, "The request was started without a callback."},
    {12026, "An earlier request has not finished yet."},
    {12027, "The request is malformed."},
    {12028, "What was asked for was not found."},
    {12029, "The attempt to connect to the server failed."},
    {12030, "The connection with the server has been terminated."},
    {12031, "The server reset the connection."},
    {12032, "The request has to be sent again."},
    {12033, "The proxy did not understand the request."},
    {12036, "The connection is open already."},
    {12037, "The server's certificate has expired or is not valid yet."},
    {12038, "The server's certificate was issued for another host name."},
    {12039, "A redirect leads from a plain connection to a secure one."},
    {12040, "A redirect leads from a secure connection to a plain one."},
    {12041, "Only part of the content came over a secure connection."},
    {12042, "The data would be sent over a connection that is not secure."},
    {12043, "The data would be sent to a server that is not secure."},
    {12044, "The server asks for a client certificate."},
    {12045, "The function is unfamiliar with the Certificate Authority that generated the server's certificate."},
    {12046, "Client authentication is not set up on this device."},
    {12047, "The request could not be started in the background."},
    {12048, "A redirect changes the URL scheme."},
    {12049, "Another request is waiting for a password."},
    {12050, "The credentials have to be entered again."},
    {12052, "The data sent over a secure connection was redirected."},
    {12054, "The request needs a storage medium that is not inserted."},
    {12055, "The server's certificate is faulty."},
    {12056, "Whether the server's certificate has been revoked was not checked."},
    {12057, "Whether the server's certificate has been revoked could not be found out."},
    {12150, "The response lacks a header that is needed."},
    {12151, "The server sent no headers."},
    {12152, "The server response could not be parsed."},
    {12153, "A header is malformed."},
    {12154, "The query about the response is not valid."},
    {12155, "The request has that header already."},
    {12156, "A redirect could not be followed."},
    {12157, "The secure connection could not be set up."},
    {12158, "The response could not be saved."},
    {12159, "TCP/IP is not available on this device."},
    {12160, "The request was not redirected."},
    {12163, "The network connection has been lost."},
    {12164, "The server cannot be reached."},
    {12165, "The proxy cannot be reached."},
    {12166, "The proxy configuration script is faulty."},
    {12168, "A redirect needs the user's consent."},
    {12169, "The SSL certificate is invalid."},
    {12170, "The server's certificate has been revoked."},
    {12171, "The connection did not pass a security check."},
    {12172, "The network client has not been started."},
    {12175,
     "WinINet failed to perform content decoding on the response. For more information, see the Content Encoding "
     "topic."},
});

}  // namespace

std::optional<SigvoError> errorFromWinCode(std::uint32_t code) {
    const auto* row = std::ranges::find(winErrors, code, &WinError::code);
    if (row == winErrors.end()) return std::nullopt;
    return SigvoError::networkError(code, std::string(row->text));
}

}  // namespace penvale
