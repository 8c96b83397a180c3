#include "ui/flows/MainCoordinator.h"

#include <functional>
#include <memory>

#include <QPointer>

#include <penvale/SigvoError.h>

#include "core/Immortal.h"
#include "platform/Application.h"
#include "ui/flows/Coordinator.h"
#include "ui/kit/KeyWindow.h"
#include "ui/kit/OverlayWindow.h"
#include "ui/screens/OverlayViewController.h"

namespace penvale {
namespace {

struct RunningFlow {
    /// None while the window fades in, and for a flow that needs none.
    std::unique_ptr<Coordinator> child;
    /// Delivers the flow's result, from the moment that the flow has reported.
    std::function<void()> delivery;
    /// Once the host's window has gone, the flow is only waiting for the answer of a server call.
    bool isWindowGone = false;
};

/// Set from the moment the window is shown until the result is delivered. Main queue only.
std::shared_ptr<RunningFlow>& runningFlow() {
    static Immortal<std::shared_ptr<RunningFlow>> flow;
    return *flow;
}

/// Makes room for the next flow before the delivery runs, because the host's callback may run an event loop of its own.
/// Only the first call for a flow counts.
void finishFlow(const std::weak_ptr<RunningFlow>& flow) {
    const std::shared_ptr<RunningFlow> finished = flow.lock();
    if (!finished || finished != runningFlow()) return;
    runningFlow().reset();
    finished->delivery();
}

}  // namespace

const Coordinator* MainCoordinator::child() {
    const auto& flow = runningFlow();
    return flow ? flow->child.get() : nullptr;
}

void MainCoordinator::showUI(std::function<void(ViewController&, const HideUI&)> block,
                             std::function<void(const Error&)> onFailure) {
    onMainQueue([block = std::move(block), onFailure = std::move(onFailure)] {
        QWidget* appWindow = keyWindow();
        if (!appWindow || runningFlow()) return onFailure(SigvoError::internalError());
        runningFlow() = std::make_shared<RunningFlow>();
        const std::weak_ptr<RunningFlow> flow = runningFlow();

        // The window and its screens are gone. A flow with a call under way reports its answer later, through `hideUI`;
        // one that has reported already never sees its fade-out complete, so this delivers its result.
        const auto onHostClosed = [flow, onFailure] {
            const std::shared_ptr<RunningFlow> running = flow.lock();
            if (!running) return;
            running->isWindowGone = true;
            if (!running->delivery) {
                if (running->child && running->child->windowHasGone()) return;
                running->delivery = [onFailure] { onFailure(SigvoError::canceled()); };
            }
            finishFlow(flow);
        };
        OverlayWindow& sdkWindow =
            OverlayWindow::cover(*appWindow, std::make_unique<OverlayViewController>(), onHostClosed);
        const HideUI hideUI = [flow, window = QPointer(&sdkWindow)](const std::function<void()>& deliver) {
            const std::shared_ptr<RunningFlow> running = flow.lock();
            if (!running || running->delivery) return;
            running->delivery = deliver;
            // The child may be reporting from a step of its own, so it has to outlive this call.
            if (running->isWindowGone) return onMainQueue([flow] { finishFlow(flow); });
            // A window that is already leaving with the host has posted `onHostClosed`.
            if (window) window->remove(true, [flow] { finishFlow(flow); });
        };
        sdkWindow.fadeIn([block, &sdkWindow, hideUI] { block(sdkWindow.rootViewController(), hideUI); });
    });
}

void MainCoordinator::start(std::unique_ptr<Coordinator> coordinator) {
    Coordinator& child = *coordinator;
    runningFlow()->child = std::move(coordinator);
    child.start();
}

}  // namespace penvale
