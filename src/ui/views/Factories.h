#pragma once

#include <functional>
#include <string_view>

#include <QLinearGradient>

#include "ui/kit/ActivityIndicatorView.h"
#include "ui/kit/Label.h"
#include "ui/theme/Styling.h"

// A factory reads the theme when it is called. A widget made without a parent gets one from the layout it is added to.

namespace penvale {

View* makeView(const SigvoAppearance::ViewAppearance& appearance, QWidget* parent = nullptr);

Label* makeLabel(std::string_view text, const SigvoAppearance::LabelAppearance& appearance, Qt::Alignment aligment);
Label* makeSubtitle(std::string_view text, Qt::Alignment aligment);
Label* makeValue(std::string_view text, Qt::Alignment aligment);

/// A stopped spinner that stands out against `background`.
ActivityIndicatorView* makeActivityIndicator(const std::optional<QColor>& background, QWidget* parent = nullptr);

/// The bar button that opens the information about an operation.
BarButtonItem makeOperationInfo(std::function<void()> action);

/// The bar button "Close".
BarButtonItem makeClose(std::function<void()> action);

// Masks: black gradients from the top to the bottom of whatever they fill, of which only the alpha matters.

/// Fades in over the upper 30 %, and is all but opaque below.
QLinearGradient makeButtonsOverlayLayer();

/// All but opaque, and fades out over the lower 20 %.
QLinearGradient makeHeaderLayer();

/// `color` as seen through `mask`.
QLinearGradient masked(const QColor& color, QLinearGradient mask);

}  // namespace penvale
