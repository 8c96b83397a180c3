#include "ui/flows/MainCoordinator.h"

#include <optional>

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
};

/// Set from the moment the window is shown until the result is delivered. Main queue only.
std::optional<RunningFlow>& runningFlow() {
    static Immortal<std::optional<RunningFlow>> flow;
    return *flow;
}

/// Makes room for the next flow before `deliver` runs, because the host's callback may run an event loop of its own.
void finishFlow(const std::function<void()>& deliver) {
    const auto finished = std::exchange(runningFlow(), std::nullopt);
    deliver();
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
        runningFlow().emplace();

        const auto onHostClosed = [onFailure] { finishFlow([&] { onFailure(SigvoError::canceled()); }); };
        OverlayWindow& sdkWindow =
            OverlayWindow::cover(*appWindow, std::make_unique<OverlayViewController>(), onHostClosed);
        const HideUI hideUI = [window = QPointer(&sdkWindow)](const std::function<void()>& deliver) {
            if (window) window->remove(true, [deliver] { finishFlow(deliver); });
        };
        sdkWindow.fadeIn([block, &sdkWindow, hideUI] { block(sdkWindow.rootViewController(), hideUI); });
    });
}

void MainCoordinator::start(std::unique_ptr<Coordinator> coordinator) {
    Coordinator& child = *coordinator;
    runningFlow() = RunningFlow{std::move(coordinator)};
    child.start();
}

}  // namespace penvale
