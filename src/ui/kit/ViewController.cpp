/*
 * Takes a screen through its appearance states and passes its requests outwards. The window, the
 * navigation controller and the containing screen are looked up among the parent widgets at each
 * call, so there are no links to update when a screen gets a new parent. Presenting and dismissing
 * end in the window's screen stack. An appearance transition is begun and later ended, and a begin
 * in the other direction before the end reverses it.
 */
#include "ui/kit/ViewController.h"

#include <utility>

#include <QEvent>
#include <QLayout>

#include "ui/kit/NavigationController.h"
#include "ui/kit/OverlayWindow.h"

namespace penvale {
namespace {

constexpr int narrowestRegularWidth = 700;
constexpr Seconds slideDuration{0.35};

// Starts at the parent, so a widget never finds itself, and passes over plain widgets in between.
template <class T>
T* nearestAncestor(const QWidget& widget) {
    for (QWidget* parent = widget.parentWidget(); parent; parent = parent->parentWidget()) {
        if (auto* found = dynamic_cast<T*>(parent)) return found;
    }
    return nullptr;
}

}  // namespace

ViewController::ViewController() {
    setFocusPolicy(Qt::ClickFocus);
}

void ViewController::setTitle(std::string title) {
    navigationItem_.title = std::move(title);
    navigationItemChanged();
}

void ViewController::setLeftBarButtonItem(std::optional<BarButtonItem> item) {
    navigationItem_.leftBarButtonItem = std::move(item);
    navigationItemChanged();
}

void ViewController::setRightBarButtonItem(std::optional<BarButtonItem> item) {
    navigationItem_.rightBarButtonItem = std::move(item);
    navigationItemChanged();
}

void ViewController::present(std::unique_ptr<ViewController> screen, bool animated, Completion completion) {
    OverlayWindow* window = overlayWindow();
    if (window && !isBeingDismissed()) window->screens_.present(std::move(screen), animated, std::move(completion));
}

void ViewController::dismiss(bool animated, Completion completion) {
    // The container is asked first, as the stack is to be given the outermost screen and not one
    // nested within it. Only one branch takes the completion.
    if (ViewController* outer = container()) {
        outer->dismiss(animated, std::move(completion));
    } else if (OverlayWindow* window = overlayWindow()) {
        window->screens_.dismiss(*this, animated, std::move(completion));
    } else if (completion) {
        completion();
    }
}

// The flag of the outermost screen decides; that of a nested one is not read.
bool ViewController::isBeingDismissed() const {
    const ViewController* outer = container();
    return outer ? outer->isBeingDismissed() : isBeingDismissed_;
}

NavigationController* ViewController::navigationController() const {
    return nearestAncestor<NavigationController>(*this);
}

OverlayWindow* ViewController::overlayWindow() const {
    return nearestAncestor<OverlayWindow>(*this);
}

QMargins ViewController::safeAreaInsets() const {
    // Each container can adjust the insets for its child. The outermost screen takes those of the
    // window, or none without a window.
    if (const ViewController* outer = container()) return outer->safeAreaInsetsOf(*this);
    const OverlayWindow* window = overlayWindow();
    return window ? window->safeAreaInsets() : QMargins();
}

SizeClass ViewController::horizontalSizeClass() const {
    return width() >= narrowestRegularWidth ? SizeClass::regular : SizeClass::compact;
}

// Starts one height down and ends at 0: a screen 800 high is at 600 when the progress is 0.25. The
// height is read at each step, so a resize on the way is followed. The step captures the screen,
// which has to outlive the animation.
Animation ViewController::presentationAnimation() {
    return {slideDuration, [this](qreal progress) { move(0, qRound(height() * (1 - progress))); },
            QEasingCurve::OutCubic};
}

Animation ViewController::dismissalAnimation() {
    return {slideDuration, [this](qreal progress) { move(0, qRound(height() * progress)); }};
}

// The order matters: the screen is loaded and laid out before `viewWillAppear`, and shown after
// it, so that both can still change what is first seen. The state changes before the callback, so
// a repeated begin from within it is ignored.
void ViewController::beginAppearanceTransition(ViewController& screen, bool isAppearing, bool animated) {
    if (screen.isAppearingOrAppeared() == isAppearing) return;
    if (!isAppearing) {
        screen.appearance_ = Appearance::disappearing;
        screen.viewWillDisappear(animated);
        return;
    }

    if (!screen.isViewLoaded_) {
        screen.viewDidLoad();
        // Set only after `viewDidLoad`, so that a layout event during loading does not reach
        // `viewDidLayoutSubviews` too early.
        screen.isViewLoaded_ = true;
    }
    screen.layOut();
    screen.appearance_ = Appearance::appearing;
    screen.viewWillAppear(animated);
    screen.show();
}

// Acts on the state that the last begin left, so after a reversal only the final direction is
// reported. Without a begin it does nothing.
void ViewController::endAppearanceTransition(ViewController& screen, bool animated) {
    if (screen.appearance_ == Appearance::appearing) {
        screen.appearance_ = Appearance::appeared;
        screen.viewDidAppear(animated);
    } else if (screen.appearance_ == Appearance::disappearing) {
        screen.appearance_ = Appearance::disappeared;
        // Hidden only now, because the screen has to stay visible while it animates out.
        screen.hide();
        screen.viewDidDisappear(animated);
    }
}

bool ViewController::isAppearingOrAppeared() const {
    return appearance_ == Appearance::appearing || appearance_ == Appearance::appeared;
}

bool ViewController::event(QEvent* event) {
    const bool isHandled = View::event(event);
    // A layout request arrives when the size hint of a child has changed, even if the screen keeps
    // its size.
    if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest) layOut();
    return isHandled;
}

ViewController* ViewController::container() const {
    return nearestAncestor<ViewController>(*this);
}

void ViewController::navigationItemChanged() {
    NavigationController* navigation = navigationController();
    // The bar is updated only for the screen on top. Any other just keeps the change in its item.
    if (navigation && navigation->topViewController() == this) navigation->updateBar();
}

void ViewController::layOut() {
    if (!isViewLoaded_) return;
    // Settles the geometry of the layout first, so that what `viewDidLayoutSubviews` sets by hand
    // builds on final values.
    if (layout()) layout()->activate();
    viewDidLayoutSubviews();
}

}  // namespace penvale
