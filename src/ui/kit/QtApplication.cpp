// Makes Qt the SDK's `Application`, and fprintd its biometry, when the library is loaded. Nothing else refers to this
// file.

#include <memory>
#include <utility>
#include <vector>

#include <QApplication>

#include "core/Immortal.h"
#include "core/Locked.h"
#include "platform/Application.h"
#include "platform/NotificationCenter.h"
#include "ui/kit/AlertController.h"
#include "ui/kit/FingerprintAuthenticator.h"
#include "ui/kit/KeyWindow.h"
#include "ui/kit/OverlayWindow.h"

namespace penvale {
namespace {

/// Qt's event loop as a queue. Tasks posted before the host has made its application object wait for it.
class MainQueue {
public:
    static MainQueue& shared() {
        static Immortal<MainQueue> queue;
        return *queue;
    }

    void post(std::function<void()> task) {
        state_.with([&](State& state) {
            state.waiting.push_back(std::move(task));
            state.handOver();
        });
    }

    /// Null while there is no application object.
    void setReceiver(QObject* receiver) {
        state_.with([&](State& state) {
            state.receiver = receiver;
            state.handOver();
        });
    }

private:
    struct State {
        QObject* receiver = nullptr;
        std::vector<std::function<void()>> waiting;

        void handOver() {
            if (!receiver) return;
            for (auto& task : std::exchange(waiting, {})) {
                QMetaObject::invokeMethod(receiver, std::move(task), Qt::QueuedConnection);
            }
        }
    };

    Locked<State> state_;
};

class QtApplication final : public Application {
public:
    void post(std::function<void()> task) override {
        if (task) MainQueue::shared().post(std::move(task));
    }

    bool hasKeyWindow() const override { return keyWindow() != nullptr; }

    void present(const Notice& notice) override {
        QWidget* host = keyWindow();
        if (!host) return;
        OverlayWindow& window = OverlayWindow::cover(*host, std::make_unique<ViewController>());
        const AlertAction close{notice.actionTitle, AlertAction::Style::cancel, [&window] { window.remove(false); }};
        window.rootViewController().present(std::make_unique<AlertController>(
            notice.title, notice.message, AlertController::Style::alert, std::vector{close}));
    }
};

void followLifeCycle(QApplication& application) {
    const auto onStateChanged = [wasActive = true](Qt::ApplicationState state) mutable {
        const bool isActive = state == Qt::ApplicationActive;
        if (std::exchange(wasActive, isActive) == isActive) return;
        NotificationCenter::default_().post(isActive ? Notification::willEnterForeground
                                                     : Notification::didEnterBackground);
    };
    QObject::connect(&application, &QGuiApplication::applicationStateChanged, onStateChanged);
    QObject::connect(&application, &QCoreApplication::aboutToQuit,
                     [] { NotificationCenter::default_().post(Notification::willTerminate); });
}

/// Qt calls this from the constructor of the application object, or at once if that exists.
void attachToApplication() {
    QCoreApplication* core = QCoreApplication::instance();
    // Later, because the object is not complete yet, or this is not its thread.
    QMetaObject::invokeMethod(
        core,
        [core] {
            auto* application = qobject_cast<QApplication*>(core);
            if (!application) return;
            followKeyWindow(*application);
            followLifeCycle(*application);
        },
        Qt::QueuedConnection);
    MainQueue::shared().setReceiver(core);
    qAddPostRoutine([] { MainQueue::shared().setReceiver(nullptr); });
}

[[gnu::constructor]] void install() {
    Application::install(std::make_shared<QtApplication>());
    BiometricAuthenticator::install(std::make_shared<FingerprintAuthenticator>());
    qAddPreRoutine(attachToApplication);
}

}  // namespace
}  // namespace penvale
