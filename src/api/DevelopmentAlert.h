#pragma once

namespace penvale {

/// Tells the person that the SDK runs in development mode: later, on the main queue, once the host has a key window.
void showDevAlertWhenPossible();

}  // namespace penvale
