#pragma once

class QWidget;

namespace penvale {

/// The host's active window, else the one last active, else any that is visible; null if none is. Main queue only.
QWidget* keyWindow();

}  // namespace penvale
