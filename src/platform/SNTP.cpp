/*
 * Works out the date at which the uptime clock stood at zero by asking a time server over UDP.
 * `measureBootTime` resolves the server and goes through its addresses; for each, `takeSample`
 * sends requests, has `parseSNTPReply` check the answers, and combines the server's two stamps
 * with two uptime readings. A network failure or a rejected reply only costs that sample.
 */
#include "platform/SNTP.h"

#include <algorithm>
#include <array>
#include <cerrno>

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "core/Ownership.h"
#include "platform/Files.h"
#include "platform/Identifiers.h"

namespace penvale {
namespace {

constexpr std::size_t packetSize = 48;
constexpr std::size_t stampSize = 8;
constexpr std::size_t originOffset = 24;
constexpr std::size_t receivedOffset = 32;
constexpr std::size_t transmittedOffset = 40;

constexpr int version = 4;
constexpr int clientMode = 3;
constexpr int serverMode = 4;
constexpr int leapUnsynchronized = 3;
constexpr int highestStratum = 15;

constexpr const char* standardPort = "123";
constexpr int timeoutMilliseconds = 3000;

/// Nothing for the zero stamp, which stands for an unknown time.
std::optional<Date> readStamp(ByteView packet, std::size_t offset) {
    constexpr double era = 0x1p32;
    constexpr double secondsFrom1900To1970 = 2'208'988'800;

    std::uint64_t stamp = 0;
    for (const std::uint8_t byte : packet.subspan(offset, stampSize)) stamp = stamp << 8 | byte;
    if (stamp == 0) return std::nullopt;
    // The upper 32 bits are whole seconds and the lower 32 a fraction, so 0x0000000180000000 gives
    // 1.5.
    double seconds = static_cast<double>(stamp) / era;
    // The counter wraps in 2036, so its lower half lies after that.
    if (seconds < era / 2) seconds += era;
    return Date(Seconds(seconds - secondsFrom1900To1970));
}

/// An IPv6 address takes a port in the form "[address]:port".
Owned<addrinfo, freeaddrinfo> resolve(std::string host) {
    std::string port = standardPort;
    const std::size_t colon = host.rfind(':');
    // A lone colon, or a last one right after a bracket, starts the port. "::1" has neither, so it
    // stays whole and gets the standard port.
    if (colon != std::string::npos && (host.find(':') == colon || host[colon - 1] == ']')) {
        port = host.substr(colon + 1);
        host.resize(colon);
    }
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);

    const addrinfo hints{.ai_socktype = SOCK_DGRAM};
    addrinfo* addresses = nullptr;
    if (getaddrinfo(host.c_str(), port.c_str(), &hints, &addresses) != 0) return nullptr;
    return Owned<addrinfo, freeaddrinfo>(addresses);
}

struct Sample {
    Date bootTime;
    Seconds roundTrip;
};

std::optional<Sample> takeSample(const addrinfo& address) {
    // A socket for each sample, so that a late reply is not taken for the next one.
    const FileDescriptor link(socket(address.ai_family, SOCK_DGRAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    // Connecting a UDP socket exchanges no packets, but makes the kernel pass on only datagrams
    // from this address.
    if (!link || connect(link.get(), address.ai_addr, address.ai_addrlen) != 0) return std::nullopt;

    // The server only echoes the stamp. A random one tells it nothing, and a forger off the path cannot guess it.
    const Bytes origin = randomBytes(stampSize);
    // The first byte is 4 << 3 | 3 = 35, with the leap bits zero; the remaining bytes start as
    // zero.
    std::array<std::uint8_t, packetSize> packet = {version << 3 | clientMode};
    std::ranges::copy(origin, packet.begin() + transmittedOffset);

    const auto clock = Clock::shared();
    const Seconds sent = clock->uptime();
    pollfd readable{.fd = link.get(), .events = POLLIN};
    if (send(link.get(), packet.data(), packet.size(), 0) < 0) return std::nullopt;
    // Zero means that time ran out. The limit holds for each sample, so four samples from a silent
    // address take 12 seconds.
    if (TEMP_FAILURE_RETRY(poll(&readable, 1, timeoutMilliseconds)) <= 0) return std::nullopt;
    const ssize_t size = recv(link.get(), packet.data(), packet.size(), 0);
    const Seconds arrived = clock->uptime();
    if (size < 0) return std::nullopt;

    const auto reply = parseSNTPReply(ByteView(packet).first(size), origin);
    if (!reply) return std::nullopt;
    // The time the server held the request is taken out, and half of the rest counts as the way
    // back. Sent at 10.0, arrived at 10.5 and held for 0.1, the round trip is 0.4 and the boot
    // time `transmitted` + 0.2 - 10.5.
    const Seconds roundTrip = (arrived - sent) - (reply->transmitted - reply->received);
    return Sample{reply->transmitted + roundTrip / 2 - arrived, roundTrip};
}

}  // namespace

std::optional<SNTPReply> parseSNTPReply(ByteView packet, ByteView origin) {
    // This comes first because the reads below use fixed offsets up to the end of the 48 bytes.
    if (packet.size() < packetSize) return std::nullopt;
    const int leap = packet[0] >> 6;
    const int mode = packet[0] & 0b111;
    const int stratum = packet[1];
    if (mode != serverMode || leap == leapUnsynchronized || stratum == 0 || stratum > highestStratum)
        return std::nullopt;
    // A reply carries the request's transmit stamp here, so this ties it to the request that was
    // sent.
    if (!std::ranges::equal(packet.subspan(originOffset, stampSize), origin)) return std::nullopt;

    const auto received = readStamp(packet, receivedOffset);
    const auto transmitted = readStamp(packet, transmittedOffset);
    if (!received || !transmitted || *transmitted < *received) return std::nullopt;
    return SNTPReply{*received, *transmitted};
}

std::optional<Date> measureBootTime(const std::string& server, int samples) {
    const auto addresses = resolve(server);
    for (const addrinfo* address = addresses.get(); address; address = address->ai_next) {
        std::optional<Sample> best;
        for (int count = 0; count < samples; ++count) {
            const auto sample = takeSample(*address);
            // Halving is wrong by at most half the round trip when the two ways differ, so the
            // shortest one gives the tightest estimate.
            if (sample && (!best || sample->roundTrip < best->roundTrip)) best = sample;
        }
        if (best) return best->bootTime;
    }
    return std::nullopt;
}

}  // namespace penvale
