/*
 * Makes the widgets, bar items and gradients that screens have in common, styled from the theme as
 * it is at the time of the call. The two layer functions give black gradients that differ only in
 * alpha, and `masked` carries the alpha of such a gradient over to another colour.
 */
#include "ui/views/Factories.h"

#include "core/Localization.h"
#include "ui/theme/Color.h"

namespace penvale {
namespace {

QColor black(float alpha) {
    return QColor::fromRgbF(0, 0, 0, alpha);
}

QLinearGradient verticalGradient(const QGradientStops& stops) {
    QLinearGradient gradient(0, 0, 0, 1);
    // Makes the coordinates relative to the shape being painted, so that 0 to 1 spans its full
    // height, whatever that is.
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setStops(stops);
    return gradient;
}

}  // namespace

View* makeView(const SigvoAppearance::ViewAppearance& appearance, QWidget* parent) {
    auto* view = new View(parent);
    apply(appearance, *view);
    return view;
}

// The label has no parent yet, so it belongs to the caller until it is put into a layout or
// another widget.
Label* makeLabel(std::string_view text, const SigvoAppearance::LabelAppearance& appearance, Qt::Alignment aligment) {
    auto* label = new Label(text);
    apply(appearance, *label);
    label->setAlignment(aligment);
    return label;
}

Label* makeSubtitle(std::string_view text, Qt::Alignment aligment) {
    return makeLabel(text, Penvale::appearance().labels.subtitle, aligment);
}

Label* makeValue(std::string_view text, Qt::Alignment aligment) {
    return makeLabel(text, Penvale::appearance().labels.value, aligment);
}

ActivityIndicatorView* makeActivityIndicator(const std::optional<QColor>& background, QWidget* parent) {
    using enum ActivityIndicatorView::Style;
    // Chosen for contrast: gray on a light or unknown background, white on a dark one. The alpha
    // of the background does not count.
    return new ActivityIndicatorView(!background || isLight(*background) ? gray : white, parent);
}

BarButtonItem makeOperationInfo(std::function<void()> action) {
    return {
        .title = localized("operation_info_title"),
        .action = std::move(action),
        .image = Penvale::appearance().images.operationInfoIcon,
        .tintColor = Penvale::appearance().buttons.operationInfo.tintColor,
    };
}

BarButtonItem makeClose(std::function<void()> action) {
    return {.title = localized("action_close"), .action = std::move(action)};
}

QLinearGradient makeButtonsOverlayLayer() {
    // Clear at the top. The last colour carries on past its stop, so everything below 30 percent
    // of the height stays at 0.95.
    return verticalGradient({{0, black(0)}, {0.3, black(0.95F)}});
}

QLinearGradient makeHeaderLayer() {
    // Solid at the top and still 0.95 at 80 percent of the height, then it fades out over the last
    // fifth.
    return verticalGradient({{0, black(1)}, {0.8, black(0.95F)}, {1, black(0)}});
}

QLinearGradient masked(const QColor& color, QLinearGradient mask) {
    // This is a copy, so the changed stops have to be set again below.
    QGradientStops stops = mask.stops();
    for (auto& [location, shade] : stops) {
        // Only the alpha of the shade counts, and it multiplies that of the colour: 0.5 under a
        // shade of 0.95 gives 0.475.
        shade = QColor::fromRgbF(color.redF(), color.greenF(), color.blueF(), color.alphaF() * shade.alphaF());
    }
    mask.setStops(stops);
    return mask;
}

}  // namespace penvale
