#pragma once

#include "ui/kit/ViewController.h"

namespace penvale {

/// The root of the SDK's window: a spinner on the theme's overlay colour, seen while a flow has no screen up.
class OverlayViewController : public ViewController {
public:
    OverlayViewController();
};

}  // namespace penvale
