#pragma once

#include <functional>

class QObject;
class QWidget;

namespace penvale {

/// Moves `view` from side to side for a moment and leaves it where it was. It replaces a shake under way.
void shake(QWidget& view);

/// Runs `block` at once on the main thread. From any other it is queued, and dropped if `owner` goes first.
void performOnMainThread(QObject& owner, std::function<void()> block);

}  // namespace penvale
