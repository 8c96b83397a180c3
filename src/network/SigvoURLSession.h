#pragma once

#include <atomic>
#include <functional>
#include <type_traits>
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
        const Promise<std::invoke_result_t<Read, Reply>> promise;
        enqueue(std::move(request), [promise, read = std::move(read)](Result<Reply> reply) {
            promise.setResult(catching([&] { return read(std::move(reply).value()); }));
        });
        return Future(promise);
    }

private:
    friend class Immortal<SigvoURLSession>;

    SigvoURLSession();
    void enqueue(Request request, std::function<void(Result<Reply>)> report);

    SerialQueue sessionQueue_{"sigvo.urlsession"};
};

}  // namespace penvale
