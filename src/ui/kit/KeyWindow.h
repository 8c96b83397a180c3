#pragma once

class QApplication;
class QWidget;

namespace penvale {

/// The host's active window, else the one last active, else any that is visible; null if none is. Main queue only.
QWidget* keyWindow();

/// From now on remembers the window last active, and posts `windowDidBecomeKey`.
void followKeyWindow(QApplication& application);

}  // namespace penvale
