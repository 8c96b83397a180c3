#pragma once

#include "core/Observable.h"
#include "ui/kit/ViewController.h"

namespace penvale {

/// A bar along the lower edge of its parent. The controller is no larger than the bar, so the screen behind gets every
/// touch outside it. A subclass fills it through a layout, which decides its height.
class BottomBarViewController : public ViewController {
public:
    explicit BottomBarViewController(bool isBarHidden);

    /// Assigned at every layout pass. Hiding the bar does not change it.
    Observable<int>& barHeight() { return barHeight_; }

    /// True from the moment the bar starts to leave.
    bool isBarHidden() const { return isBarHidden_; }

    /// Slides the bar below the edge or back. Any thread may call it while the bar lives.
    void changeVisibility(bool isBarHidden, bool animated);

    /// Fits the bar to its parent, which calls this at each of its own layout passes.
    void layOutInParent();

protected:
    void viewDidLayoutSubviews() override;

private:
    Observable<int> barHeight_;
    bool isBarHidden_;
    /// The share of the bar's height that is below the edge.
    qreal hiddenShare_;
    Animator slide_;
};

/// A navigation controller over whose screens a bar may lie.
class BottomBarHolder {
public:
    virtual ~BottomBarHolder() = default;

    /// Null without a bar.
    virtual BottomBarViewController* bottomBarViewController() const = 0;
};

/// For `viewWillAppear`: calls `setInset` with the height of the bar over `screen`, now and at every change, for as
/// long as the screen lives. It replaces the screen's earlier registration. Without a bar it does nothing.
void followBottomBar(ViewController& screen, const std::function<void(int height)>& setInset);

}  // namespace penvale
