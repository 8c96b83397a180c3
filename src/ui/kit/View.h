#pragma once

#include <optional>

#include <QColor>
#include <QWidget>

namespace penvale {

/// A rectangle with an optional fill, border and rounded corners.
///
/// Like every widget of the SDK it paints itself from values of its own. `palette()`, `font()` and `style()` belong to
/// the host, whose style sheet can change them at any time.
class View : public QWidget {
public:
    using QWidget::QWidget;

    void setBackgroundColor(const std::optional<QColor>& color);
    void setBorder(const std::optional<QColor>& color, qreal width);
    void setCornerRadius(qreal radius);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QColor> backgroundColor_;
    std::optional<QColor> borderColor_;
    qreal borderWidth_ = 0;
    qreal cornerRadius_ = 0;
};

/// The opacity of a widget together with its children, from 0 to 1.
qreal alpha(const QWidget& widget);
void setAlpha(QWidget& widget, qreal alpha);

/// Makes a layout whose margins and spacing do not come from the host's style.
template <class Layout>
Layout* makeLayout(QWidget* owner, const QMargins& margins = {}, int spacing = 0) {
    auto* layout = new Layout(owner);
    layout->setContentsMargins(margins);
    layout->setSpacing(spacing);
    return layout;
}

}  // namespace penvale
