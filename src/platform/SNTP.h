#pragma once

#include <optional>
#include <string>

#include <penvale/Bytes.h>

#include "platform/Clock.h"

// A client of the Simple Network Time Protocol, RFC 4330.

namespace penvale {

/// When, by its own clock, the server got the request and sent the reply.
struct SNTPReply {
    Date received;
    Date transmitted;
};

/// Nothing unless `packet` comes from a synchronised server and answers the request whose transmit time stamp was the
/// eight bytes of `origin`.
std::optional<SNTPReply> parseSNTPReply(ByteView packet, ByteView origin);

/// The date, by the clock of `server`, at which `Clock::uptime` was zero; nothing without a usable answer. Of the
/// `samples` exchanges the quickest counts. Blocks, for seconds when the server is silent.
std::optional<Date> measureBootTime(const std::string& server, int samples);

}  // namespace penvale
