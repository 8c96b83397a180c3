/*
 * Places a title, a square picture, a status area and two buttons by hand, and redoes this
 * whenever a new state is displayed. A state is stored at once under a lock, then shown by a
 * queued call that switches between spinner and error text and enables or disables the buttons.
 * The buttons and the navigation bar item all end in one report to the handler, which has to set
 * the next state or leave the screen.
 */
#include "ui/screens/ApprovingQRViewController.h"

#include <algorithm>

#include <QPainter>

#include "core/Localization.h"
#include "ui/views/DynamicStylizableButton.h"
#include "ui/views/Factories.h"

namespace penvale {
namespace {

constexpr int sideMargin = 24;
constexpr int verticalMargin = 8;
constexpr int checkButtonHeight = 50;
constexpr int laterButtonHeight = 44;
constexpr int buttonSpacing = 6;
constexpr int contentToButtons = 16;
constexpr int leastStatusHeight = 50;

class QRCodeImageView final : public QWidget {
public:
    // Missing or undecodable data both give a null image, so painting needs no case of its own for
    // them.
    QRCodeImageView(const std::optional<Bytes>& data, QWidget* parent)
        : QWidget(parent), image_(data ? QImage::fromData(QByteArrayView(*data)) : QImage()) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Smoothing keeps the modules of a code that is shrunk, but blurs those of one that is enlarged.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, image_.width() > width() * devicePixelRatio());
        // The picture is stretched to the whole widget, so the layout has to keep the widget
        // square for the code to keep its proportions.
        painter.drawImage(rect(), image_);
    }

private:
    QImage image_;
};

}  // namespace

ApprovingQRViewController::ApprovingQRViewController(const std::optional<Bytes>& qrCodeData)
    : titleLabel_(makeLabel(localized("approving_scan_qr_title"), Penvale::appearance().labels.h2, Qt::AlignCenter)),
      qrCodeImageView_(new QRCodeImageView(qrCodeData, this)),
      statusView_(new QWidget(this)),
      activityIndicatorView_(makeActivityIndicator(Penvale::appearance().views.main.backgroundColor, statusView_)),
      statusLabel_(makeValue("", Qt::AlignCenter)),
      checkButton_(new DynamicStylizableButton(localized("action_done"), Penvale::appearance().buttons.primary, this)),
      laterButton_(
          new DynamicStylizableButton(localized("action_later"), Penvale::appearance().buttons.secondary, this)) {
    setBackgroundColor(Penvale::appearance().views.main.backgroundColor);
    titleLabel_->setParent(this);
    statusLabel_->setParent(statusView_);
    checkButton_->setAction([this] { report(Action::check); });
    laterButton_->setAction([this] { report(Action::later); });
    setLeftBarButtonItem(BarButtonItem{localized("action_later"), [this] { report(Action::later); }});
}

void ApprovingQRViewController::setState(State state) {
    // Stored before it is shown, so a reader of the state on any thread may be ahead of the screen
    // for a moment. This call takes a copy, and the original is moved into the closure only
    // afterwards; the order must stay so.
    state_.exchange(state);
    QMetaObject::invokeMethod(
        this, [this, state = std::move(state)] { display(state); }, Qt::QueuedConnection);
}

void ApprovingQRViewController::display(const State& state) {
    const bool isChecking = std::holds_alternative<Checking>(state);
    // A new state touches neither the label nor the spinner, since hiding their parent below is
    // enough. While checking, the text of an earlier failure stays in the hidden label and still
    // counts for the status height, so the square does not jump on a retry.
    if (isChecking) {
        statusLabel_->hide();
        activityIndicatorView_->startAnimating();
    } else if (const auto* failed = std::get_if<Failed>(&state)) {
        statusLabel_->setText(failed->text);
        statusLabel_->show();
        activityIndicatorView_->stopAnimating();
    }
    statusView_->setHidden(std::holds_alternative<New>(state));
    checkButton_->setEnabled(!isChecking);
    laterButton_->setEnabled(!isChecking);
    // The new text may need more lines than the old one, which moves the top of the status area
    // and with it the square.
    viewDidLayoutSubviews();
}

void ApprovingQRViewController::viewDidLayoutSubviews() {
    const int columnWidth = width() - 2 * sideMargin;
    const int top = safeAreaInsets().top() + verticalMargin;
    // The buttons are placed from the lower edge upwards, and the content gets what remains. At a
    // height of 800 without safe area insets, the lower button starts at 748, the upper one at
    // 692, and the content runs from 8 to 676.
    const int laterTop = height() - safeAreaInsets().bottom() - verticalMargin - laterButtonHeight;
    const int checkTop = laterTop - buttonSpacing - checkButtonHeight;
    laterButton_->setGeometry(sideMargin, laterTop, columnWidth, laterButtonHeight);
    checkButton_->setGeometry(sideMargin, checkTop, columnWidth, checkButtonHeight);
    layOutContent({sideMargin, top, columnWidth, checkTop - contentToButtons - top});
}

void ApprovingQRViewController::layOutContent(const QRect& content) {
    QRect title = content;
    title.setHeight(titleLabel_->heightForWidth(content.width()));
    titleLabel_->setGeometry(title);

    QRect status = content;
    // The bottom of a QRect is its last row, hence the 1. Content that ends at 676 with a text of
    // one short line puts the top of the status area at 626; a longer text grows upwards from the
    // same lower edge.
    status.setTop(content.bottom() + 1 - std::max(leastStatusHeight, statusLabel_->heightForWidth(content.width())));
    statusView_->setGeometry(status);
    statusLabel_->setGeometry(statusView_->rect());
    // The spinner keeps its own size and only its centre is moved.
    QRect indicator = activityIndicatorView_->rect();
    indicator.moveCenter(statusView_->rect().center());
    activityIndicatorView_->setGeometry(indicator);

    // The square is as wide as the content, unless the window is too low for that.
    const int roomTop = title.top() + title.height();
    const int side = std::max(0, std::min(content.width(), status.top() - roomTop));
    // Puts the middle of the square halfway between the middles of title and status. With the
    // content from 8 to 676, 327 wide, and a title 30 high, these lie at 22 and 650, so the square
    // of 327 starts at 172.
    const int centred = (title.center().y() + status.center().y() - side) / 2;
    // The inner limit keeps the square off the status area and the outer one off the title. When
    // the gap is shorter than the content is wide, the square fills it exactly; with no gap at all
    // its side is 0.
    const int squareTop = std::max(roomTop, std::min(centred, status.top() - side));
    qrCodeImageView_->setGeometry(content.left() + (content.width() - side) / 2, squareTop, side, side);
}

void ApprovingQRViewController::report(Action action) const {
    if (actionHandler_) actionHandler_(action);
}

}  // namespace penvale
