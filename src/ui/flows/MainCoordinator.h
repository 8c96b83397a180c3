#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <penvale/SigvoApproveRequest.h>
#include <penvale/SigvoDevice.h>
#include <penvale/SigvoOperation.h>
#include <penvale/SigvoSignParams.h>
#include <penvale/SigvoSignResult.h>
#include <penvale/SigvoUser.h>

#include "core/Future.h"
#include "ui/flows/NewUser.h"

namespace penvale {

class Coordinator;
class ViewController;

/// Runs the flows, one at a time, in the SDK's window over the host's key window.
///
/// Any thread may call an entry. Its result is set once, on the main queue, when the host has its window back, so a
/// callback may start the next flow. It is `internalError` if the host has no window or a flow is running.
///
/// If the host's window is closed or destroyed first, the SDK's window goes with it at once. A flow with a server call
/// under way still counts as running then, and reports when the answer comes: the answer of its last call, an error,
/// or `canceled` where it would need its screens to go on. Any other flow reports `canceled` at once.
class MainCoordinator {
public:
    MainCoordinator() = delete;

    static Future<SigvoUser> createUser(const CreationType& creationType, const NewUser& newUser);
    /// Has failed already, with `keyStatusInvalid`, when there is nothing to accept.
    static Future<SigvoUser> acceptAccountChanges(const SigvoUser& user);
    static Future<void> revoke(const SigvoUser& user);
    static Future<void> changePassword(const SigvoUser& user);
    /// Has succeeded already for a user who `isReadyToSign`.
    static Future<void> submitPassword(const SigvoUser& user);
    static Future<SigvoUser> checkApprovalStatus(const SigvoUser& user);
    static Future<SigvoApprovingResult> processAwaitingDevice(const SigvoUser& user);

    static Future<SigvoApproveRequest> confirmOperation(const SigvoOperation& operation, const SigvoUser& user,
                                                        SigvoSignMode signMode, bool skipSnippet,
                                                        bool isSelectionEnabled);
    static Future<std::vector<SigvoSignResult>> signDocuments(const std::vector<std::string>& documentsIDs,
                                                              const SigvoUser& user, const SigvoSignParams& signParams);
    static Future<SigvoApproveRequest> signDocumentsOffline(const std::vector<std::string>& documentsIDs,
                                                            const SigvoUser& user, const SigvoSignParams& signParams);

    /// The coordinator of the running flow, if there is one. Main queue only.
    static const Coordinator* child();

private:
    /// Fades the window out and then runs the block, later, also if the window has gone. Only the first call counts.
    /// Main queue only.
    using HideUI = std::function<void(std::function<void()> block)>;

    /// Runs the flow of a `Flow(rootVC, arguments..., callback)`.
    template <class Flow, class... Arguments>
    static Future<typename Flow::Value> run(const Arguments&... arguments) {
        using Value = typename Flow::Value;
        return runInWindow<Value>([arguments...](ViewController& rootVC, const Callback<Value>& callback) {
            start(std::make_unique<Flow>(rootVC, arguments..., callback));
        });
    }

    /// Runs a flow that is one call of a service. `block` has to call back on the main queue.
    template <class T>
    static Future<T> runInWindow(std::function<void(ViewController& rootVC, const Callback<T>& callback)> block) {
        Promise<T> promise;
        const auto onShown = [promise, block = std::move(block)](ViewController& rootVC, const HideUI& hideUI) {
            block(rootVC, [=](const Result<T>& result) { hideUI([=] { promise.setResult(result); }); });
        };
        showUI(onShown, [promise](const Error& error) { promise.reject(error); });
        return promise;
    }

    /// Fades the window in and then runs `block`. Either `onFailure` runs, or the block that is given to `hideUI`.
    static void showUI(std::function<void(ViewController& rootVC, const HideUI& hideUI)> block,
                       std::function<void(const Error&)> onFailure);

    static void start(std::unique_ptr<Coordinator> coordinator);
};

}  // namespace penvale
