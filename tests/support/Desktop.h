#pragma once

#include <memory>

#include <sys/types.h>

#include <QWidget>

class QApplication;

namespace penvale::test {

/// An X server of this process's own, so that tests can run side by side and never touch the developer's display.
class VirtualDisplay {
public:
    VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;
    ~VirtualDisplay();

private:
    pid_t server_;
};

/// A `QApplication` on a virtual display, with fast animations. `waitUntil` runs its event loop. A test program that
/// links `test_ui_support` has one around all its tests.
class Desktop {
public:
    /// How many times as fast as stated animations and delayed steps run.
    static constexpr double animationSpeed = 50;

    Desktop();
    ~Desktop();

private:
    VirtualDisplay display_;
    std::unique_ptr<QApplication> application_;
};

inline constexpr QSize phoneSize(375, 812);
inline constexpr QSize desktopSize(1024, 768);

/// Shows `window` and waits until it is the active one.
void activate(QWidget& window);

/// An empty window of the host, shown and active.
class HostWindow : public QWidget {
public:
    explicit HostWindow(QSize size = phoneSize);
};

/// Handles the events that are due, and carries out deferred deletions.
void runEventLoopOnce();

}  // namespace penvale::test
