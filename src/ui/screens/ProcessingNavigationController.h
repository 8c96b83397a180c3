#pragma once

#include <functional>
#include <memory>

#include "ui/kit/NavigationController.h"
#include "ui/screens/BottomBarViewController.h"

namespace penvale {

/// Holds the screens of a flow with several steps, under a bottom bar that lies over all of them.
class ProcessingNavigationController : public NavigationController, public BottomBarHolder {
public:
    /// The bar may be null.
    explicit ProcessingNavigationController(std::unique_ptr<BottomBarViewController> bottomBarViewController);

    BottomBarViewController* bottomBarViewController() const override { return bottomBarViewController_; }

    /// Called before and after a screen comes into view, also when one that covered this controller goes.
    std::function<void(ViewController&)> onNavigationControllerWillShow;
    std::function<void(ViewController&)> onNavigationControllerDidShow;

protected:
    void viewWillAppear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void willShow(ViewController& screen) override;
    void didShow(ViewController& screen) override;

private:
    BottomBarViewController* bottomBarViewController_;
};

}  // namespace penvale
