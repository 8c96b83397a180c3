/*
 * Gathers digits in a single buffer and reports them once enough are there. Each digit or deletion
 * from the keypad changes `inputDigits_`, redraws the dots and lets `checkEntry` decide. In
 * creation mode the two entries lie one behind the other in that buffer, so its size against
 * `length_` tells which one is being typed. A complete entry locks the screen before it is
 * reported, and `reset` empties the buffer at once but unlocks only after a delay.
 */
#include "ui/screens/PasswordViewController.h"

#include <algorithm>

#include <QKeyEvent>

#include "ui/kit/ImageView.h"
#include "ui/views/DotsSetView.h"
#include "ui/views/DynamicStylizableButton.h"
#include "ui/views/Extensions.h"
#include "ui/views/Factories.h"
#include "ui/views/PromptView.h"

namespace penvale {
namespace {

constexpr int widestColumn = 400;
constexpr int entrySpacing = 32;
constexpr int forgotPINHeight = 44;
constexpr QMargins forgotPINInsets(16, 0, 16, 0);
constexpr QSize passedMarkSize(29, 28);
constexpr int passedMarkDistance = 20;

constexpr Seconds passedMarkFadeDuration(0.2);
constexpr Seconds resetDelay(0.4);
constexpr Seconds prefillDelay(1.0);

struct ColumnItem {
    /// Null for a spacer, which only adds a gap.
    QWidget* view = nullptr;
    QSize size{0, 0};
};

/// Centres the items in `column`, with the free height shared equally between them.
void spreadEvenly(const std::vector<ColumnItem>& items, const QRect& column) {
    int freeHeight = column.height();
    for (const ColumnItem& item : items) freeHeight -= item.size.height();
    // Needs at least two items. Six items with 100 of free height are set 20 apart; if the items
    // are too tall for the column, the gap is 0 and they run past its bottom instead of
    // overlapping.
    const qreal gap = std::max(freeHeight, 0) / static_cast<qreal>(items.size() - 1);

    // Kept as a fraction and rounded for each item, so that rounding errors do not add up down the
    // column.
    qreal top = column.top();
    for (const auto& [view, size] : items) {
        if (view) view->setGeometry({{column.left() + (column.width() - size.width()) / 2, qRound(top)}, size});
        top += size.height() + gap;
    }
}

}  // namespace

// The first dots view is built from `length_` and `inputView_`, so both must stay declared before
// it in the class.
PasswordViewController::PasswordViewController(const Options& options, ActionCallback callback)
    : mode_(options.mode),
      length_(options.length),
      callback_(std::move(callback)),
      promptView_(new PromptView(options.prompt, options.substring, this)),
      inputView_(new QWidget(this)),
      firstDotsSetView_(new DotsSetView(length_, inputView_)),
      keyboardView_(new KeyboardView(options.biometryType, this)) {
    setBackgroundColor(Penvale::appearance().views.main.backgroundColor);
    setLeftBarButtonItem(makeClose([this] { leave(Canceled{}); }));
    keyboardView_->setActionHandler([this](const KeyboardView::Action& action) { handleKeyboardViewAction(action); });

    if (mode_ == Mode::creation) {
        secondDotsSetView_ = new DotsSetView(length_, inputView_);
        passedImageView_ =
            new ImageView(Penvale::appearance().images.passedInputImage, ContentMode::scaleAspectFit, this);
    }
    if (options.showForgotPin) {
        forgotPINButton_ = DynamicStylizableButton::makeForgotPIN();
        forgotPINButton_->setParent(this);
        forgotPINButton_->setContentsMargins(forgotPINInsets);
        forgotPINButton_->setAction([this] {
            // The mouse attribute set in `setLocked` does not stop activation from the keyboard,
            // so the lock is checked here too.
            if (!isLocked_) leave(ForgotPIN{});
        });
    }
    renderDots();
}

void PasswordViewController::reset() {
    // The buffer is emptied now, but the dots stay filled during the shake and are redrawn only
    // when the delay ends. Digits typed meanwhile, possible after a mismatch because that does not
    // lock, are kept and drawn.
    inputDigits_.clear();
    hidePassedMark();
    shake(*inputView_);
    delayedStep_.start({resetDelay}, [this] {
        renderDots();
        setLocked(false);
    });
}

void PasswordViewController::prefill(std::string_view password) {
    if (isLocked_) return;
    setLocked(true);
    // Replaces whatever was typed so far. The password does not pass through `checkEntry`, so
    // neither its length nor a repetition is checked.
    inputDigits_ = SecureString(password);
    renderDots();
    delayedStep_.start({prefillDelay}, [this] { report(Provided{inputDigits_}); });
}

void PasswordViewController::viewDidLayoutSubviews() {
    const int columnWidth = std::min(widestColumn, safeArea().width());
    // Centred in the whole window, then pushed into the safe area: in a window 1000 wide whose
    // safe area starts at 350, a column of 400 moves from 300 to 350. The 1 is added because
    // `QRect::right()` is the last pixel inside.
    const int left = std::clamp((width() - columnWidth) / 2, safeArea().left(), safeArea().right() + 1 - columnWidth);

    const ColumnItem spacer;
    // Spacers have no height, but each adds one more gap. They keep the prompt off the top edge
    // and put two gaps below the keypad, with the forgot button, if there is one, after the
    // second.
    std::vector<ColumnItem> items{spacer,
                                  {promptView_, {columnWidth, promptView_->heightForWidth(columnWidth)}},
                                  {inputView_, layOutInput(columnWidth)},
                                  {keyboardView_, keyboardView_->sizeHint()},
                                  spacer};
    if (forgotPINButton_) {
        items.push_back(
            {forgotPINButton_, {std::min(forgotPINButton_->sizeHint().width(), columnWidth), forgotPINHeight}});
    }
    items.push_back(spacer);
    spreadEvenly(items, {left, safeArea().top(), columnWidth, safeArea().height()});

    if (!passedImageView_) return;
    // Left of the first row of dots and vertically centred on it: for a row 16 high the offset is
    // (-49, -6). It builds on the position of `inputView_`, so it must come after `spreadEvenly`.
    const QPoint offset(-passedMarkDistance - passedMarkSize.width(),
                        (firstDotsSetView_->height() - passedMarkSize.height()) / 2);
    passedImageView_->setGeometry({inputView_->pos() + offset, passedMarkSize});
}

QSize PasswordViewController::layOutInput(int width) {
    const QRect first({}, firstDotsSetView_->sizeThatFits(width));
    firstDotsSetView_->setGeometry(first);
    if (!secondDotsSetView_) return first.size();
    const QRect second = first.translated(0, first.height() + entrySpacing);
    secondDotsSetView_->setGeometry(second);
    // Includes the second row even while it is hidden, so nothing shifts when it appears.
    return first.united(second).size();
}

void PasswordViewController::keyPressEvent(QKeyEvent* event) {
    if (!keyboardView_->handleKey(*event)) ViewController::keyPressEvent(event);
}

void PasswordViewController::handleKeyboardViewAction(const KeyboardView::Action& action) {
    if (isLocked_) return;
    if (std::holds_alternative<KeyboardView::Biometry>(action)) return report(RequestedBiometryPassword{});

    if (const auto* digit = std::get_if<KeyboardView::Digit>(&action)) {
        inputDigits_.push_back(static_cast<char>('0' + digit->value));
    } else if (!inputDigits_.empty()) {
        // Whatever is neither biometry nor a digit deletes the last digit, and does nothing to an
        // empty buffer.
        inputDigits_.pop_back();
    }
    renderDots();
    checkEntry();
}

void PasswordViewController::checkEntry() {
    const int entries = mode_ == Mode::creation ? 2 : 1;
    if (std::ssize(inputDigits_) != std::ptrdiff_t{entries} * length_) return;
    const std::string_view password = inputDigits_.view().substr(0, length_);
    // With a length of 4, creation waits for 8 digits: 12341234 passes, 12341235 is reset without
    // a report. In authentication the buffer is the password itself, so the comparison holds.
    if (!inputDigits_.view().ends_with(password)) return reset();

    // The end of an earlier reset would unlock the keypad again.
    delayedStep_.stop();
    setLocked(true);
    report(Provided{SecureString(password)});
}

void PasswordViewController::renderDots() {
    const int typed = static_cast<int>(inputDigits_.size());
    firstDotsSetView_->setActive(typed);
    if (mode_ != Mode::creation) return;

    // With a length of 4, the fourth digit brings up the second row with 0 active dots and the
    // sixth makes that 2. Before the fourth the count is negative, but the row is hidden.
    const bool isRepeating = typed >= length_;
    secondDotsSetView_->setVisible(isRepeating);
    secondDotsSetView_->setActive(typed - length_);
    if (!isRepeating) return hidePassedMark();
    // Without this return, each further digit of the second entry would start the fade again.
    if (!passedImageView_->isHidden()) return;
    passedMarkFade_.start({passedMarkFadeDuration, [this](qreal progress) { setAlpha(*passedImageView_, progress); }});
    passedImageView_->show();
}

void PasswordViewController::hidePassedMark() {
    if (passedImageView_) passedImageView_->hide();
}

void PasswordViewController::setLocked(bool isLocked) {
    isLocked_ = isLocked;
    // Not `setEnabled`, which would make the keypad flash grey at every entry.
    keyboardView_->setAttribute(Qt::WA_TransparentForMouseEvents, isLocked);
    if (forgotPINButton_) forgotPINButton_->setAttribute(Qt::WA_TransparentForMouseEvents, isLocked);
}

void PasswordViewController::leave(const Action& action) {
    // The report must come first, since `report` is silent once `hasLeft_` is set.
    report(action);
    hasLeft_ = true;
}

void PasswordViewController::report(const Action& action) {
    if (callback_ && !hasLeft_ && !isBeingDismissed()) callback_(*this, action);
}

}  // namespace penvale
