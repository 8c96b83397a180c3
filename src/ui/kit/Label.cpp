/*
 * Breaks, measures and paints the text itself, leaving `QLabel` to hold the string, alignment,
 * margins and wrap setting. The size hints and `paintEvent` each build a fresh `Lines` for their
 * width, so what is measured and what is drawn follow the same rules, and no cached layout can go
 * stale.
 */
#include "ui/kit/Label.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <QtMath>

#include "ui/kit/Font.h"
#include "ui/kit/Strings.h"

namespace penvale {
namespace {

constexpr int defaultFontSize = 17;

/// The text of a label, broken into lines for one width.
class Lines {
public:
    Lines(const Label& label, int width) {
        QString text = label.text();
        if (label.wordWrap()) {
            // `QTextLayout` starts a new line at a line separator, not at "\n". The pair goes
            // first, or its "\r" would stay in the text.
            text.replace("\r\n", "\n").replace('\n', QChar::LineSeparator);
        } else {
            // `simplified` turns line breaks into spaces, which keeps the text on one line.
            text = QFontMetricsF(label.textFont()).elidedText(text.simplified(), Qt::ElideRight, width);
        }
        // The size then stays zero, and `size` gives 1 by 0.
        if (text.isEmpty()) return;

        QTextOption option(label.alignment() & Qt::AlignHorizontal_Mask);
        option.setWrapMode(label.wordWrap() ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
        layout_.setText(text);
        layout_.setFont(label.textFont());
        layout_.setTextOption(option);
        layout_.beginLayout();
        for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
            line.setLineWidth(width);
            line.setPosition({0, size_.height()});
            size_ = {std::max(size_.width(), line.naturalTextWidth()), size_.height() + line.height()};
        }
        layout_.endLayout();
    }

    /// With a pixel to spare, since a line of exactly its own width may be broken.
    QSize size() const { return {qCeil(size_.width()) + 1, qCeil(size_.height())}; }

    void draw(QPainter& painter, const QPoint& origin) const { layout_.draw(&painter, origin); }

private:
    QTextLayout layout_;
    QSizeF size_{0, 0};
};

}  // namespace

Label::Label(std::string_view text, QWidget* parent)
    : QLabel(parent), textColor_(Qt::black), textFont_(systemFont(defaultFontSize)) {
    setTextFormat(Qt::PlainText);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setWordWrap(true);
    setText(text);
}

void Label::setText(std::string_view text) {
    QLabel::setText(toQString(text));
}

void Label::setTextColor(const std::optional<QColor>& color) {
    textColor_ = color.value_or(Qt::black);
    update();
}

void Label::setTextFont(const std::optional<QFont>& font) {
    textFont_ = font.value_or(systemFont(defaultFontSize));
    // A font changes the size as well, whereas a colour needs only repainting.
    updateGeometry();
    update();
}

QSize Label::sizeHint() const {
    // Wide enough that in practice only the text's own line breaks count, so the hint is as wide
    // as its longest line.
    constexpr int unlimitedWidth = 1 << 20;
    return Lines(*this, unlimitedWidth).size().grownBy(contentsMargins());
}

QSize Label::minimumSizeHint() const {
    // Zero width lets a layout squeeze the label as far as it likes; the text then wraps or is
    // elided.
    return {0, sizeHint().height()};
}

int Label::heightForWidth(int width) const {
    const QMargins margins = contentsMargins();
    // Margins come off before breaking and are added back after: at a width of 100 with 8 on
    // either side, the text gets 84.
    return Lines(*this, width - margins.left() - margins.right()).size().grownBy(margins).height();
}

void Label::paintEvent(QPaintEvent*) {
    const QRect area = contentsRect();
    const Lines lines(*this, area.width());
    // With 60 to fill and 40 of text, 20 are spare: the text starts at 0 for top, 20 for bottom,
    // and 10 otherwise. Text that is too tall has none to spare and starts at the top.
    const int spare = std::max(0, area.height() - lines.size().height());
    int offset = spare / 2;
    if (alignment().testFlag(Qt::AlignTop)) offset = 0;
    if (alignment().testFlag(Qt::AlignBottom)) offset = spare;

    QPainter painter(this);
    painter.setPen(textColor_);
    lines.draw(painter, area.topLeft() + QPoint(0, offset));
}

}  // namespace penvale
