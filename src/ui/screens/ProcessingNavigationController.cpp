/*
 * Runs a navigation stack with an optional bottom bar as its child, and passes the stack's show
 * events on to two optional callbacks. The bar is laid out again at each appearance and each
 * layout pass.
 */
#include "ui/screens/ProcessingNavigationController.h"

namespace penvale {

ProcessingNavigationController::ProcessingNavigationController(
    std::unique_ptr<BottomBarViewController> bottomBarViewController)
    : bottomBarViewController_(bottomBarViewController.release()) {
    // Ownership, given up by `release` above, passes to the Qt parent here.
    if (bottomBarViewController_) bottomBarViewController_->setParent(this);
}

void ProcessingNavigationController::viewWillAppear(bool animated) {
    if (bottomBarViewController_) {
        // The bar is not one of the stack's screens, so its appearance calls are made by hand,
        // begun and ended at once without animation.
        beginAppearanceTransition(*bottomBarViewController_, true, false);
        endAppearanceTransition(*bottomBarViewController_, false);
        bottomBarViewController_->layOutInParent();
    }
    NavigationController::viewWillAppear(animated);
}

void ProcessingNavigationController::viewDidLayoutSubviews() {
    NavigationController::viewDidLayoutSubviews();
    if (bottomBarViewController_) bottomBarViewController_->layOutInParent();
}

void ProcessingNavigationController::willShow(ViewController& screen) {
    if (onNavigationControllerWillShow) onNavigationControllerWillShow(screen);
}

void ProcessingNavigationController::didShow(ViewController& screen) {
    if (onNavigationControllerDidShow) onNavigationControllerDidShow(screen);
}

}  // namespace penvale
