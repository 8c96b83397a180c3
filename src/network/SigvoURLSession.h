#pragma once

#include <atomic>
#include <utility>

#include "core/Future.h"
#include "core/Immortal.h"
#include "network/Reply.h"
#include "network/Request.h"
#include "platform/SerialQueue.h"

namespace penvale {

/// Runs every exchange with a server: one at a time, in the order of the calls, on the request queue.
///
/// When the process exits, the exchange in flight is broken off. Neither it nor a waiting one reports any more, since
/// what its callbacks refer to may be gone.
class SigvoURLSession {
public:
    static SigvoURLSession& shared();

    /// Whether an exchange checks the server's certificate and name. Each reads it when it starts.
    static std::atomic<bool> shouldVerify;

    /// Completes on the request queue, with the reply or with its `replyError`.
    Future<Reply> perform(Request request);

    /// As above, with what `read` makes of the reply. It owns the reply, so it can pass a large body on without a copy.
    template <class Read>
    auto perform(Request request, Read read) {
        logRequest(request);
        return sessionQueue_.async(
            [this, request = std::move(request), read = std::move(read)] { return read(exchange(request)); });
    }

private:
    friend class Immortal<SigvoURLSession>;

    SigvoURLSession();
    static void logRequest(const Request& request);
    Reply exchange(const Request& request) const;

    SerialQueue sessionQueue_{"sigvo.urlsession"};
};

}  // namespace penvale
