/*
 * Draws a text button from a theme record: background, title and focus ring, with colours that
 * depend on whether it is enabled and pressed. The contents margins are the room around the title
 * and count both in the size hint and in painting, so at its hinted size the title is neither
 * shrunk nor shortened. The button keeps its own record, so a later change of the theme does not
 * reach it.
 */
#include "ui/views/DynamicStylizableButton.h"

#include <algorithm>

#include <QPainter>

#include <penvale/Penvale.h>

#include "core/Localization.h"
#include "ui/kit/Font.h"
#include "ui/kit/Strings.h"

namespace penvale {
namespace {

constexpr int defaultFontSize = 18;
constexpr QMargins defaultInsets(12, 6, 12, 6);
constexpr qreal minimumTitleScale = 0.8;

}  // namespace

DynamicStylizableButton::DynamicStylizableButton(std::string_view title, SigvoAppearance::ButtonAppearance appearance,
                                                 QWidget* parent)
    : Button(parent), appearance_(std::move(appearance)) {
    // Only a starting value; whoever makes the button may replace it, as the document card does.
    setContentsMargins(defaultInsets);
    setTitle(title);
}

DynamicStylizableButton* DynamicStylizableButton::makeDetails() {
    return new DynamicStylizableButton(localized("action_show_details"),
                                       Penvale::appearance().buttons.documentCellDetails);
}

DynamicStylizableButton* DynamicStylizableButton::makeForgotPIN() {
    return new DynamicStylizableButton(localized("forgot_password"), Penvale::appearance().buttons.forgotPIN);
}

void DynamicStylizableButton::setTitle(std::string_view title) {
    setText(toQString(title));
}

QSize DynamicStylizableButton::sizeHint() const {
    const QFontMetricsF metrics(titleFont());
    // Rounded up, since losing a fraction of a pixel would shrink the title at the very size
    // hinted.
    return QSize(qCeil(metrics.horizontalAdvance(text())), qCeil(metrics.height())).grownBy(contentsMargins());
}

void DynamicStylizableButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    // Half of the shorter side is the most a corner can take: a radius of 25 on a button of 80 by
    // 40 becomes 20.
    const qreal radius = std::min(appearance_.cornerRadius, std::min(width(), height()) / 2.0);
    // Without a colour for the present state no background is drawn, whereas the title falls back
    // to its normal colour and then to black.
    if (const auto background = forState(appearance_.backgroundColor, appearance_.backgroundColorPressed,
                                         appearance_.backgroundColorDisabled)) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(*background);
        painter.drawRoundedRect(rect(), radius, radius);
    }

    const QRectF area = contentsRect();
    const QFontMetricsF metrics(titleFont());
    // The lower limit of 1 avoids a division by zero for an empty title.
    const qreal fittingScale = area.width() / std::max(metrics.horizontalAdvance(text()), 1.0);
    // A title 200 wide is drawn at 0.9 in a space of 180. In a space of 100 it would need 0.5,
    // which is too small, so it is shortened to at most 100 / 0.8 = 125 and then drawn at 0.8,
    // which fits.
    const QString title = fittingScale >= minimumTitleScale
                              ? text()
                              : metrics.elidedText(text(), Qt::ElideMiddle, area.width() / minimumTitleScale);
    const qreal scale = std::clamp(fittingScale, minimumTitleScale, 1.0);
    const auto color = forState(appearance_.titleColor, appearance_.titleColorPressed, appearance_.titleColorDisabled);
    painter.save();
    painter.setFont(titleFont());
    painter.setPen(color.value_or(appearance_.titleColor.value_or(Qt::black)));
    // With the origin at the centre, scaling draws the title in evenly from both sides.
    painter.translate(area.center());
    painter.scale(scale, scale);
    // The rectangle is scaled along with the title, so a title of 125 overruns its 100 here. It
    // must not be clipped, because it fits once scaled.
    painter.drawText(area.translated(-area.center()), Qt::AlignCenter | Qt::TextDontClip | Qt::TextSingleLine, title);
    painter.restore();

    // Comes after `restore`, so that the ring is not scaled with the title.
    drawFocusRing(painter, radius);
}

QFont DynamicStylizableButton::titleFont() const {
    return appearance_.titleFont.value_or(systemFont(defaultFontSize));
}

std::optional<QColor> DynamicStylizableButton::forState(const std::optional<QColor>& normal,
                                                        const std::optional<QColor>& pressed,
                                                        const std::optional<QColor>& disabled) const {
    // Being disabled counts before being pressed.
    if (!isEnabled()) return disabled;
    return isDown() ? pressed : normal;
}

}  // namespace penvale
