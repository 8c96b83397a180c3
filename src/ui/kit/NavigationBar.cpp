/*
 * Draws the bar and keeps its title and up to two buttons in line with the current item. A new
 * item or tint replaces the buttons and lays the row out again, while the other setters only
 * change what is painted. The layout also runs when the bar's size or contents margins change.
 * Painting covers just the background and the lower edge, since the label and the buttons are
 * child widgets.
 */
#include "ui/kit/NavigationBar.h"

#include <algorithm>
#include <utility>

#include <QEvent>
#include <QPainter>

#include "core/Localization.h"
#include "ui/kit/Button.h"
#include "ui/kit/Font.h"
#include "ui/kit/Label.h"
#include "ui/kit/Strings.h"

namespace penvale {
namespace {

constexpr int fontSize = 17;
constexpr int edgeMargin = 8;
constexpr QColor hairlineColor(0, 0, 0, 0x30);
// The tint is for the buttons alone.
constexpr QColor titleColor(0, 0, 0);

// Paints its arrow at fixed coordinates: the tip at y 22 is half of the 44 pixels of a standard
// bar. With no title to go by, it has to set its accessible name itself.
class BackButton : public Button {
public:
    BackButton(const QColor& color, QWidget* parent) : Button(parent), color_(color) {
        setAccessibleName(toQString(localized("accessibility_back")));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        constexpr qreal strokeWidth = 2.25;
        constexpr qreal cornerRadius = 10;
        const QPolygonF chevron{{19, 13}, {10, 22}, {19, 31}};
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setOpacity(stateOpacity());
        painter.setPen(QPen(color_, strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPolyline(chevron);
        drawFocusRing(painter, cornerRadius);
    }

private:
    QColor color_;
};

// A missing button takes no room, and a narrow one still gets 44 pixels, so that a small icon
// stays easy to hit.
int widthOf(const Button* button) {
    return button ? std::max(button->sizeHint().width(), NavigationBar::standardHeight) : 0;
}

}  // namespace

NavigationBar::NavigationBar(QWidget* parent) : View(parent), titleLabel_(new Label({}, this)) {
    setBarTintColor({});
    titleLabel_->setTextFont(systemFont(fontSize, QFont::DemiBold));
    titleLabel_->setTextColor(titleColor);
    titleLabel_->setAlignment(Qt::AlignCenter);
    titleLabel_->setWordWrap(false);
}

void NavigationBar::setTintColor(const std::optional<QColor>& color) {
    tintColor_ = color.value_or(Qt::black);
    rebuild();
}

void NavigationBar::setBarTintColor(const std::optional<QColor>& color) {
    setBackgroundColor(color.value_or(Qt::white));
}

void NavigationBar::setShadowImage(const std::optional<QIcon>& image) {
    shadowImage_ = image;
    update();
}

void NavigationBar::setBackgroundImage(const std::optional<QIcon>& image) {
    // A null icon yields a null pixmap, which the painter skips, so paintEvent needs no test for
    // it.
    backgroundImage_ = image.value_or(QIcon());
    update();
}

void NavigationBar::setItem(NavigationItem item, std::function<void()> goBack) {
    item_ = std::move(item);
    goBack_ = std::move(goBack);
    rebuild();
}

bool NavigationBar::event(QEvent* event) {
    // The margins can change while the size stays the same, and contentsRect() depends on both.
    if (event->type() == QEvent::Resize || event->type() == QEvent::ContentsRectChange) layOut();
    return View::event(event);
}

void NavigationBar::paintEvent(QPaintEvent* event) {
    View::paintEvent(event);
    QPainter painter(this);
    painter.drawPixmap(rect(), backgroundImage_.pixmap(size()));
    const QRect lowerEdge(0, height() - 1, width(), 1);
    if (shadowImage_) {
        painter.drawPixmap(lowerEdge, shadowImage_->pixmap(naturalSize(*shadowImage_)));
    } else {
        painter.fillRect(lowerEdge, hairlineColor);
    }
}

void NavigationBar::rebuild() {
    // The click of one of the old buttons may be what led here.
    for (Button* old : {std::exchange(leftButton_, nullptr), std::exchange(rightButton_, nullptr)}) {
        if (!old) continue;
        // Deletion waits for the event loop, so without this the old button would stay in view
        // beside the new one.
        old->hide();
        old->deleteLater();
    }

    if (item_.leftBarButtonItem) {
        leftButton_ = makeButton(*item_.leftBarButtonItem);
    } else if (goBack_) {
        leftButton_ = new BackButton(tintColor_, this);
        // goBack_ is not moved from, because a later change of tint builds this button again.
        leftButton_->setAction(goBack_);
    }
    if (item_.rightBarButtonItem) rightButton_ = makeButton(*item_.rightBarButtonItem);
    titleLabel_->setText(item_.title);
    layOut();
}

Button* NavigationBar::makeButton(const BarButtonItem& item) {
    const QColor color = item.tintColor.value_or(tintColor_);
    Button* button = nullptr;
    if (item.image) {
        auto* imageButton = new ImageButton(item.image, item.title, this);
        imageButton->setTintColor(color);
        button = imageButton;
    } else {
        button = new TextButton(item.title, systemFont(fontSize), color, this);
    }
    button->setAction(item.action);
    return button;
}

// Gives the buttons the ends of the row and the title what is left. In a bar 400 wide without side
// margins the row is 384. Buttons of 44 and 100 leave the title a room of 224 from x 52. A title
// of 200 would be centred at 92, but may start at 76 at most, so it ends at 276, 8 before the
// right button. As the title is never wider than the room, the bounds of the clamp cannot cross.
void NavigationBar::layOut() {
    const QRect row = contentsRect().marginsRemoved({edgeMargin, 0, edgeMargin, 0});
    const int leftWidth = widthOf(leftButton_);
    const int rightWidth = widthOf(rightButton_);
    const auto place = [&](QWidget* widget, int x, int width) {
        if (!widget) return;
        widget->setGeometry(row.x() + x, row.y(), width, row.height());
        // Qt leaves a child hidden that is added to a visible parent, so new buttons must be shown
        // explicitly, and only once they are in place.
        widget->show();
    };
    place(leftButton_, 0, leftWidth);
    place(rightButton_, row.width() - rightWidth, rightWidth);

    // The title leaves the middle only to make use of room beside the narrower button.
    const int firstX = leftWidth + edgeMargin;
    const int room = std::max(0, row.width() - firstX - rightWidth - edgeMargin);
    const int titleWidth = std::min(titleLabel_->sizeHint().width(), room);
    place(titleLabel_, std::clamp((row.width() - titleWidth) / 2, firstX, firstX + room - titleWidth), titleWidth);
}

}  // namespace penvale
