/*
 * Parses each input as the answer to a request with a fixed stamp, and checks the stamp and times
 * of those that are accepted.
 */
#include "fuzz/Fuzzing.h"
#include "platform/SNTP.h"

namespace penvale::test {

Target makeTarget() {
    return [](ByteView packet) {
        using namespace std::chrono;
        constexpr std::string_view origin = "our time";
        constexpr std::size_t originOffset = 24;

        const auto reply = parseSNTPReply(packet, asBytes(origin));
        if (!reply) return;
        // The stamp is 8 bytes long, so it must fill bytes 24 to 31. A packet shorter than 24
        // bytes makes substr throw, which is a finding as well.
        expect(asText(packet).substr(originOffset).starts_with(origin), "a reply answers our request");
        expect(sys_days(1968y / January / 1) < reply->received && reply->received <= reply->transmitted &&
                   reply->transmitted < sys_days(2105y / January / 1),
               "its times are in order, and within what a stamp can say");
    };
}

}  // namespace penvale::test
