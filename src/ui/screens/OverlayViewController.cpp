/*
 * Fills the screen with the theme's overlay colour and keeps an activity indicator, made for that
 * same colour, spinning in its centre from construction on.
 */
#include "ui/screens/OverlayViewController.h"

#include <QVBoxLayout>

#include "ui/views/Factories.h"

namespace penvale {

OverlayViewController::OverlayViewController() {
    const std::optional<QColor>& color = Penvale::appearance().views.overlay.backgroundColor;
    setBackgroundColor(color);

    ActivityIndicatorView* indicator = makeActivityIndicator(color);
    makeLayout<QVBoxLayout>(this)->addWidget(indicator, 0, Qt::AlignCenter);
    indicator->startAnimating();
}

}  // namespace penvale
