#include "api/DevelopmentAlert.h"

#include <optional>

#include "core/Immortal.h"
#include "platform/Application.h"
#include "platform/NotificationCenter.h"

namespace penvale {
namespace {

/// Present while the alert waits for a window. Main queue only.
std::optional<KeyWindowObserver>& keyWindowObserver() {
    static Immortal<std::optional<KeyWindowObserver>> observer;
    return *observer;
}

void showDevAlert() {
    keyWindowObserver().reset();
    Application::shared()->present({
        .title = "Режим разработки",
        .message = "Penvale SDK инициализирована в режиме для разработки",
        .actionTitle = "Ок",
    });
}

}  // namespace

void showDevAlertWhenPossible() {
    onMainQueue([] {
        if (Application::shared()->hasKeyWindow()) return showDevAlert();
        keyWindowObserver().emplace(showDevAlert);
    });
}

}  // namespace penvale
