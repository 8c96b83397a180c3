/*
 * Keeps a stack of screens and slides between the top one and its neighbour. Pushes and pops go as
 * closures to the window's transition queue, where they take turns with its presentations and
 * fades; without a window they run at once. A transition changes the stack first, then showTop
 * fits in the new top screen, updates the bar and, if the controller is in view, animates between
 * the opening and closing appearance calls. Otherwise those calls wait for the controller's own
 * appearance, which passes them to the top screen.
 */
#include "ui/kit/NavigationController.h"

#include <utility>

#include "ui/kit/Button.h"
#include "ui/kit/OverlayWindow.h"

namespace penvale {
namespace {

constexpr Seconds slideDuration{0.35};

/// How far the lower screen moves while the upper one crosses the whole width.
constexpr qreal parallax = 0.3;

}  // namespace

NavigationController::NavigationController(std::unique_ptr<ViewController> rootViewController)
    : navigationBar_(new NavigationBar(this)), contentView_(new QWidget(this)) {
    if (rootViewController) pushViewController(std::move(rootViewController), false);
}

ViewController* NavigationController::topViewController() const {
    return viewControllers_.empty() ? nullptr : viewControllers_.back();
}

void NavigationController::pushViewController(std::unique_ptr<ViewController> screen, bool animated) {
    // The content view owns the screen from here on, so it is destroyed with its parent even if
    // the transition is dropped and never runs.
    ViewController* adopted = screen.release();
    adopted->setParent(contentView_);
    // Qt shows children along with their parent unless they were hidden explicitly, and this one
    // may have to wait for its turn.
    adopted->hide();
    enqueue([=, this](Completion done) {
        // Read when the transition runs, not when it is requested: of two pushes in a row, the
        // second must find the first one's screen here.
        ViewController* previous = topViewController();
        viewControllers_.push_back(adopted);
        showTop(previous, Direction::forward, animated, std::move(done));
    });
}

void NavigationController::popViewController(bool animated) {
    enqueue([=, this](const Completion& done) {
        // Also checked in turn: of three pops queued on three screens, the last finds only the
        // root. It still has to call done, or the queue would stop.
        if (viewControllers_.size() < 2) return done();
        ViewController* previous = topViewController();
        viewControllers_.pop_back();
        showTop(previous, Direction::back, animated, [previous, done] {
            previous->deleteLater();
            done();
        });
    });
}

void NavigationController::viewWillAppear(bool animated) {
    if (ViewController* top = topViewController()) {
        willShow(*top);
        beginAppearanceTransition(*top, true, animated);
    }
}

void NavigationController::viewDidAppear(bool animated) {
    if (ViewController* top = topViewController()) {
        endAppearanceTransition(*top, animated);
        didShow(*top);
    }
}

void NavigationController::viewWillDisappear(bool animated) {
    if (ViewController* top = topViewController()) beginAppearanceTransition(*top, false, animated);
}

void NavigationController::viewDidDisappear(bool animated) {
    if (ViewController* top = topViewController()) endAppearanceTransition(*top, animated);
}

void NavigationController::viewDidLayoutSubviews() {
    const QMargins insets = safeAreaInsets();
    // The bar reaches up behind the top inset. With an inset of 20 it is 64 high, and its top
    // margin of 20 leaves 44 for the buttons.
    const int barBottom = insets.top() + NavigationBar::standardHeight;
    navigationBar_->setGeometry(0, 0, width(), barBottom);
    navigationBar_->setContentsMargins(insets.left(), insets.top(), insets.right(), 0);
    contentView_->setGeometry(0, barBottom, width(), height() - barBottom);
    // Only the size is set, so a screen in the middle of a slide keeps its position.
    for (ViewController* screen : viewControllers_) screen->resize(contentView_->size());
}

void NavigationController::performEscape() {
    if (Button* button = navigationBar_->leftButton()) button->click();
}

QMargins NavigationController::safeAreaInsetsOf(const ViewController&) const {
    QMargins insets = safeAreaInsets();
    // The bar already covers the top inset, so a child must not leave room for it again.
    insets.setTop(0);
    return insets;
}

void NavigationController::enqueue(std::function<void(Completion done)> transition) {
    OverlayWindow* window = overlayWindow();
    if (!window) {
        // Nothing can be under way without a window, so there is no turn to wait for and nobody to
        // tell at the end.
        transition([] {});
    } else if (!isBeingDismissed()) {
        window->screens_.enqueue(std::move(transition));
    }
}

void NavigationController::showTop(ViewController* previous, Direction direction, bool animated, Completion done) {
    ViewController& top = *topViewController();
    top.setGeometry(contentView_->rect());
    setFocusProxy(&top);
    updateBar();
    // The stack and the bar are up to date by now. viewWillAppear and viewDidAppear make the
    // remaining calls once the controller comes into view.
    if (!isAppearingOrAppeared()) return done();

    // A first screen has no neighbour to slide against.
    animated = animated && previous;
    willShow(top);
    if (previous) beginAppearanceTransition(*previous, false, animated);
    beginAppearanceTransition(top, true, animated);
    if (previous && previous->isAncestorOf(window()->focusWidget())) top.setFocus();

    const auto step = [this, &top, previous, direction](qreal progress) {
        if (!previous) return;
        const bool isForward = direction == Direction::forward;
        // The share of the width that the upper screen covers. At a width of 400 and progress
        // 0.25, a push has the new screen at x 300 and the old one at -30; a pop, with 0.75
        // covered, has the leaving screen at 100 and the one below at -90.
        const qreal covered = isForward ? progress : 1 - progress;
        (isForward ? &top : previous)->move(qRound(width() * (1 - covered)), 0);
        (isForward ? previous : &top)->move(qRound(-width() * parallax * covered), 0);
    };
    slide_.start({animated ? slideDuration : Seconds(), step, QEasingCurve::OutCubic},
                 [this, &top, previous, animated, done = std::move(done)] {
                     if (previous) endAppearanceTransition(*previous, animated);
                     endAppearanceTransition(top, animated);
                     didShow(top);
                     // Last, because this may start the next transition at once, and that may
                     // change the stack.
                     done();
                 });
}

void NavigationController::updateBar() {
    std::function<void()> goBack;
    if (viewControllers_.size() > 1) goBack = [this] { popViewController(); };
    navigationBar_->setItem(topViewController()->navigationItem(), std::move(goBack));
}

}  // namespace penvale
