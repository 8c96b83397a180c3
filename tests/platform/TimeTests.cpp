/*
 * Checks how SNTP replies are read and how TimeManager turns several of them into a time that no
 * longer follows the device clock. makeReply() builds the packets for both. In the TimeManager
 * cases Responder plays the server over a real socket while FakeClock supplies the time, so each
 * round has to go in order: receive the request, advance the clock, send the reply.
 */
#include <algorithm>
#include <cmath>

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "platform/Files.h"
#include "platform/SNTP.h"
#include "platform/TimeManager.h"
#include "support/FakeClock.h"
#include "support/Processes.h"
#include "support/Vectors.h"
#include "support/Waiting.h"

namespace penvale::test {
namespace {

const Bytes origin = fromHex("0102030405060708");

/// Of a server of stratum 2 that takes `busy` seconds to answer.
Bytes makeReply(ByteView echoed, double received, double busy = 0) {
    // No leap warning, version 4 and server mode share the first byte; the second is the stratum.
    // The echoed stamp starts at byte 24, the time of receipt at 32 and that of sending at 40,
    // which makes 48 bytes.
    Bytes packet = {0x24, 2};
    packet.resize(24);
    packet.insert(packet.end(), echoed.begin(), echoed.end());
    for (const double time : {received, received + busy}) {
        // NTP counts from 1900, which is 2'208'988'800 seconds before 1970, and wraps at 2^32
        // seconds in 2036. For 2'200'000'000.25 the sum is 4'408'988'800.25, which wraps to
        // 114'021'504.25. The last factor moves the fraction into the lower 32 bits.
        const auto stamp = static_cast<std::uint64_t>(std::fmod(time + 2'208'988'800, 0x1p32) * 0x1p32);
        for (int shift = 56; shift >= 0; shift -= 8) packet.push_back(static_cast<std::uint8_t>(stamp >> shift));
    }
    return packet;
}

/// A time server on loopback that the test works by hand.
class Responder {
public:
    Responder() {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(socket_.get(), reinterpret_cast<sockaddr*>(&address), size), 0);
        // The address was bound with port 0, so the system chose a free port, which is only known
        // from here on.
        getsockname(socket_.get(), reinterpret_cast<sockaddr*>(&address), &size);
        name = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    }

    /// Waits for a request, and returns its transmit time stamp.
    Bytes receive() {
        // Larger than a request, so that one longer than 48 bytes shows in the count instead of
        // being cut to fit.
        Bytes request(64);
        socklen_t size = sizeof client_;
        EXPECT_EQ(recvfrom(socket_.get(), request.data(), request.size(), 0, &client_, &size), 48);
        EXPECT_EQ(request[0], 0x23);
        return {request.begin() + 40, request.begin() + 48};
    }

    // Answers whoever sent the last request, so receive() has to come first.
    void send(const Bytes& reply) { sendto(socket_.get(), reply.data(), reply.size(), 0, &client_, sizeof client_); }

    std::string name;

private:
    FileDescriptor socket_{socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)};
    sockaddr client_{};
};

TEST(SNTP, ReadsTimeStampsOnBothSidesOf2036) {
    // One time lies before the wrap and one after it. Their fractions are exact in binary, so the
    // dates can be compared for equality.
    for (const double time : {1'800'000'000.5, 2'200'000'000.25}) {
        const auto reply = parseSNTPReply(makeReply(origin, time, 2), origin).value();
        EXPECT_EQ(reply.received, Date(Seconds(time)));
        EXPECT_EQ(reply.transmitted, Date(Seconds(time + 2)));
    }
}

TEST(SNTP, RefusesRepliesThatCannotBeTrusted) {
    // Each entry spoils one thing in an otherwise good reply. Byte 31 is the last of the echoed
    // stamp. Clearing byte 41, which is 0xf4 here, takes about 185 days off the time of sending
    // and puts it before the time of receipt.
    const std::pair<const char*, void (*)(Bytes&)> faults[] = {
        {"short", [](Bytes& packet) { packet.pop_back(); }},
        {"client mode", [](Bytes& packet) { packet[0] = 0x23; }},
        {"not synchronised", [](Bytes& packet) { packet[0] = 0xe4; }},
        {"kiss of death", [](Bytes& packet) { packet[1] = 0; }},
        {"stratum 16", [](Bytes& packet) { packet[1] = 16; }},
        {"another request's", [](Bytes& packet) { packet[31] ^= 1; }},
        {"sent before it was asked for", [](Bytes& packet) { packet[41] = 0; }},
        {"no time", [](Bytes& packet) { std::fill(packet.begin() + 32, packet.end(), 0); }},
    };
    for (const auto& [name, spoil] : faults) {
        Bytes packet = makeReply(origin, 1'800'000'000);
        spoil(packet);
        EXPECT_FALSE(parseSNTPReply(packet, origin)) << name;
    }
}

TEST(TimeManager, FollowsTheQuickestGenuineAnswerAndNoLongerTheDeviceClock) {
    constexpr double serverTime = 1'800'000'000;
    const auto clock = FakeClock::install(1000);
    Responder server;
    TimeManager time;
    time.synchronize(server.name, 4);

    const auto answer = [&](double reported, double travel, bool isGenuine) {
        const Bytes stamp = server.receive();
        // Until the last sample is in, the manager still gives the device's time.
        EXPECT_EQ(time.now(), clock->deviceTime());
        clock->advance(travel + 1);
        server.send(makeReply(isGenuine ? stamp : origin, reported, 1));
    };
    // Less the second of work, the genuine round trips take 8, 2 and 4 seconds, so the third
    // answer has to win. The fourth would give serverTime + 503 instead. The second is quicker
    // than all of them but echoes the wrong stamp.
    answer(serverTime - 500, 8, true);
    answer(serverTime - 900, 0, false);
    answer(serverTime, 2, true);
    answer(serverTime + 500, 4, true);
    waitUntil([&] { return time.now() != clock->deviceTime(); });

    // Since the third request arrived: a second of work, half of the travel and the five seconds of the last sample.
    EXPECT_EQ(time.timeIntervalNow(), serverTime + 7);
    // Setting the device's date must change nothing; only the ten seconds that pass count, from 7
    // to 17.
    clock->setDate(0);
    clock->advance(10);
    EXPECT_EQ(time.timeIntervalNow(), serverTime + 17);
}

const Launch exitWhileAsking("exitWhileAsking", [] {
    Responder silent;
    TimeManager::main().synchronize(silent.name, std::numeric_limits<int>::max());
    // Returns once a request has arrived, so the process begins its exit while the manager is
    // waiting for an answer.
    silent.receive();
});

TEST(TimeManager, DoesNotHoldUpTheExitForASilentServer) {
    EXPECT_TRUE(exitWhileAsking.start().succeeds());
}

}  // namespace
}  // namespace penvale::test
