#include "ui/screens/OverlayViewController.h"

#include <QVBoxLayout>

#include "ui/kit/ActivityIndicatorView.h"
#include "ui/theme/Color.h"
#include "ui/theme/Styling.h"

namespace penvale {

OverlayViewController::OverlayViewController() {
    using Style = ActivityIndicatorView::Style;
    const std::optional<QColor>& color = Penvale::appearance().views.overlay.backgroundColor;
    setBackgroundColor(color);

    auto* indicator = new ActivityIndicatorView(!color || isLight(*color) ? Style::gray : Style::white);
    makeLayout<QVBoxLayout>(this)->addWidget(indicator, 0, Qt::AlignCenter);
    indicator->startAnimating();
}

}  // namespace penvale
