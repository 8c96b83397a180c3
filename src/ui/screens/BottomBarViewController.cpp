/*
 * Keeps the bar at the lower edge of its parent and slides it by animating the share of its height
 * that lies below that edge. Every step of the slide and every layout pass goes through one
 * placement function, which also publishes the full height to observers such as the screens that
 * inset their content.
 */
#include "ui/screens/BottomBarViewController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "ui/kit/NavigationController.h"
#include "ui/views/Extensions.h"

namespace penvale {
namespace {

constexpr Seconds overlayAnimationDuration{0.2};

}  // namespace

BottomBarViewController::BottomBarViewController(bool isBarHidden)
    : isBarHidden_(isBarHidden), hiddenShare_(isBarHidden ? 1 : 0) {
    // The keys stay with the screen behind.
    setFocusPolicy(Qt::NoFocus);
}

void BottomBarViewController::changeVisibility(bool isBarHidden, bool animated) {
    performOnMainThread(*this, [=, this] {
        if (std::exchange(isBarHidden_, isBarHidden) == isBarHidden) return;
        // Starts from the present share, so a bar turned round when 0.4 is hidden goes back from
        // there without a jump.
        const auto step = [this, from = hiddenShare_, to = isBarHidden ? 1.0 : 0.0](qreal progress) {
            hiddenShare_ = std::lerp(from, to, progress);
            layOutInParent();
        };
        slide_.start({animated ? overlayAnimationDuration : Seconds(), step});
    });
}

void BottomBarViewController::layOutInParent() {
    const QWidget* parent = parentWidget();
    if (!parent) return;
    const int fullHeight = std::max(0, sizeHint().height());
    // A bar 120 high in a parent 800 high has its top at 680 in place, at 740 when half hidden,
    // and at 800 when gone.
    setGeometry(0, parent->height() - qRound(fullHeight * (1 - hiddenShare_)), parent->width(), fullHeight);
    // Below the edge its buttons would still be within reach of the keyboard.
    setVisible(hiddenShare_ < 1);
    barHeight_.setWrappedValue(fullHeight);
}

void BottomBarViewController::viewDidLayoutSubviews() {
    layOutInParent();
}

void followBottomBar(ViewController& screen, const std::function<void(int height)>& setInset) {
    const auto* holder = dynamic_cast<const BottomBarHolder*>(screen.navigationController());
    BottomBarViewController* bar = holder ? holder->bottomBarViewController() : nullptr;
    if (!bar) return;
    // The initial option delivers the present height at once, so the screen need not wait for a
    // layout pass.
    bar->barHeight().addObserver(screen.asObserver(), true, ObservableOptions::initial | ObservableOptions::new_,
                                 [setInset](int height, ObservableOptions) { setInset(height); });
}

}  // namespace penvale
