#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "support/Desktop.h"
#include "support/Input.h"
#include "ui/kit/NavigationController.h"
#include "ui/kit/OverlayWindow.h"

namespace penvale::test {

/// A window of the host under the SDK's own, on which screens can be shown.
class Stage {
public:
    explicit Stage(QSize size = phoneSize)
        : host(size), overlay(OverlayWindow::cover(host, std::make_unique<ViewController>())) {}

    /// Presents `screen` in front and waits for the end of the transition.
    template <class Screen>
    Screen& present(std::unique_ptr<Screen> screen) {
        Screen& presented = *screen;
        overlay.rootViewController().present(std::move(screen));
        settle();
        return presented;
    }

    /// The same for `screen` as the root of `navigation`.
    template <class Screen>
    Screen& presentInNavigation(std::unique_ptr<Screen> screen, std::unique_ptr<NavigationController> navigation =
                                                                    std::make_unique<NavigationController>()) {
        Screen& presented = *screen;
        navigation->pushViewController(std::move(screen));
        present(std::move(navigation));
        return presented;
    }

    /// Resizes the host's window and waits for the layout.
    void resize(QSize size) {
        host.resize(size);
        waitUntil([&] { return overlay.size() == size; });
        settle();
    }

    HostWindow host;
    OverlayWindow& overlay;
};

class ScreenTest : public testing::Test, public Stage {};

}  // namespace penvale::test
